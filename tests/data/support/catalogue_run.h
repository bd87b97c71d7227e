#pragma once
// A run with its save loaded, the scene systems installed, a sprite for every address but "missing", the
// platform's level reports recorded as text ("start b_3 levelList", "finish b3", "unlock 0"), analytics
// events and broker messages recorded, and title lists made from YAML and published with a scene for
// every level and home.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "data/sound/effect_manager.h"
#include "data/support/fake_host.h"
#include "data/support/saved_run.h"
#include "engine/assets/loader.h"
#include "engine/content/yaml_reader.h"
#include "engine/render/sprite_source.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_management_system.h"
#include "platform_sdk/game_analysis_manager.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "platform_sdk/mock_host.h"

namespace data::testing {

class AnySprites final : public engine::render::SpriteSource {
public:
    engine::render::SpritePtr FindSprite(const std::string& address) override {
        if (address == "missing") return nullptr;
        auto s = std::make_shared<engine::render::Sprite>();
        s->size = {80, 90};
        s->address = address;
        return s;
    }
};

inline engine::Node Yaml(const std::string& text) {
    return engine::content::ParseYaml(text, "test.yaml");
}

class CatalogueRun {
public:
    CatalogueRun() { Start(); }

    /// Ends the run and starts the next on the same save, with nothing published.
    void Restart() {
        run.Restart();
        Start();
    }

    engine::Runtime& rt() { return *run.rt; }
    StatsManager& stats() { return StatsManager::Of(rt()); }
    SaveHandler& save() { return run.save(); }

    /// An empty scene definition, bound and registered (once per name).
    std::shared_ptr<framework::SceneInfo> Scene(const std::string& name) {
        auto& scenes = framework::SceneManagementSystem::Of(rt()).sceneDic;
        if (auto it = scenes.find(name); it != scenes.end()) return it->second;
        auto scene = std::make_shared<framework::SceneInfo>(name);
        framework::BindDataObjects(rt(), {scene});
        return scene;
    }

    /// Publishes a title list read from `yaml` and makes a scene for each of its levels.
    template <class List, class Read>
    std::shared_ptr<List> Titles(Read read, const std::string& yaml) {
        auto list = read(rt(), Yaml(yaml));
        List::Instance(rt()) = list;
        for (const auto& t : list->titles) Scene(t->levelSceneName);
        return list;
    }

    std::string CurrentScene() {
        auto scene = framework::SceneManagementSystem::CurrentScene(rt());
        return scene ? scene->name() : "";
    }
    /// The messages of one type heard so far.
    std::vector<framework::EventMessage> Heard(framework::EventType type) const {
        std::vector<framework::EventMessage> out;
        for (const auto& m : messages)
            if (m.type == type) out.push_back(m);
        return out;
    }
    void Step(int frames = 1, float dt = 0.1f) { run.Step(frames, dt); }
    /// Steps frames of dt until done() holds, at most `frames` of them; whether it came to hold. Loads
    /// finish on worker threads; each frame first waits for those started so far, as the driver does, so
    /// the count of frames does not depend on the machine's speed.
    bool StepUntil(const std::function<bool()>& done, int frames = 500, float dt = 1.f / 60) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt().loader().Settle();
            run.Step(1, dt);
        }
        return done();
    }

    SavedRun run;
    std::shared_ptr<::testing::NiceMock<platform_sdk::testing::MockHost>> platform;
    std::shared_ptr<FakeHost> host;
    std::vector<std::string> reports;
    std::vector<std::string> events;
    std::vector<framework::EventMessage> messages;
    int reviews = 0;

private:
    void Start() {
        if (!run.rt) run.Restart();
        engine::Runtime& r = rt();
        reports.clear();
        events.clear();
        messages.clear();
        reviews = 0;
        framework::InstallSceneSystems(r);
        r.Slot<engine::render::SpriteSources>().Set(std::make_shared<AnySprites>());
        CatalogueSettings& settings = CatalogueSettings::Of(r);
        settings.normalfindingGameHomeScene = Scene("Main_普通寻物");
        settings.bsfindingGameHomeScene = Scene("Main_大场景寻物");
        settings.puzzleGameHomeScene = Scene("Main_解谜");
        settings.diffGameHomeScene = Scene("Main_找不同");
        settings.targetFindingGameHomeScene = Scene("Main_大找茬");
        settings.playerTitles.assign(5, PlayerTitle{});

        using ::testing::_;
        platform = std::make_shared<::testing::NiceMock<platform_sdk::testing::MockHost>>();
        ON_CALL(*platform, OnLevelStart(_, _)).WillByDefault([this](const std::string& id, const std::string& scene) {
            reports.push_back("start " + id + " " + scene);
        });
        ON_CALL(*platform, OnLevelFinish(_)).WillByDefault([this](const std::string& id) {
            reports.push_back("finish " + id);
        });
        ON_CALL(*platform, OnUnlockLevel(_)).WillByDefault([this](const std::string& id) {
            reports.push_back("unlock " + id);
        });
        platform_sdk::KelvraSDKManager::Of(r).Connect(platform);
        platform_sdk::GameAnalysisManager::Of(r).OnSendEvent(
            [this](const std::string& name, const platform_sdk::EventParams& params) {
                std::string line = name;
                for (const auto& [key, value] : params)
                    line += " " + key + "=" + (value.AsInt() ? std::to_string(*value.AsInt()) : *value.AsString());
                events.push_back(line);
            },
            r.lifetime());
        host = std::make_shared<FakeHost>();
        stats().SetHost(host);
        r.broker().Receive<framework::EventMessage>().Subscribe(
            r.lifetime(), [this](const framework::EventMessage& m) { messages.push_back(m); });
        EffectManager::Of(r).OnShowReview([this] { ++reviews; }, r.lifetime());
    }
};

}  // namespace data::testing
