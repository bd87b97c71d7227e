#pragma once
// A hidden-object level as the play screen stages it, for the top bars and the finish panel: the reward
// pages' scene (save, Chinese, pages, a stand-in host) with the level rules, a title list of four levels
// with a scene each and a home, the bar of a mode and the finish panel placed under the pages, and a
// stand-in for the level controller that publishes FGStart and one FGTargetFind per find, as a real one
// does when the player taps an item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_pop_up.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "engine/content/yaml_reader.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/common/top_panel_components.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "platform_sdk/mock_host.h"
#include "rewards/reward_scene.h"

namespace modes::testing {

struct LevelSetup {
    /// The bar's template under content/modes/bars/ (empty: none) and whether the finish panel is placed.
    std::string bar = "finding_top_panel";
    /// The finish panel lives on a floor above the bars: its tests place it and register its components.
    bool finishPanel = false;
    std::function<void(engine::TypeRegistry&)> registerMore;
    framework::FindingType kind = framework::FindingType::NormalItem;
    int items = 4;
    bool hammerLevel = false;
    glm::ivec2 screen{720, 1280};
};

class LevelScene {
public:
    static constexpr const char* kLevelName = "厨房";

    explicit LevelScene(LevelSetup setup = {}) : setup_(setup), pages(setup.screen) {
        engine::Runtime& rt = runtime();
        RegisterTopPanelComponents(rt.types());
        if (setup.registerMore) setup.registerMore(rt.types());
        framework::InstallSceneSystems(rt);
        platform_sdk::KelvraSDKManager::Of(rt).Connect(platform);
        host().offersAllowed = false;
        data::CatalogueSettings& settings = data::CatalogueSettings::Of(rt);
        settings.normalfindingGameHomeScene = Scene("Main_普通寻物");
        settings.bsfindingGameHomeScene = Scene("Main_大场景寻物");
        settings.diffGameHomeScene = Scene("Main_找不同");
        for (int i = 0; i < 10; ++i) settings.playerTitles.push_back({{"title." + std::to_string(i)}, {}, {}, 0});

        const std::string titles =
            "titles: [{levelSceneName: Main_厨房, defaultUnlockState: true, isHammerLevel: " +
            std::string(setup.hammerLevel ? "true" : "false") +
            "}, {levelSceneName: Main_卧室}, {levelSceneName: Main_书房}, {levelSceneName: Main_花园}]";
        const engine::Node list = engine::content::ParseYaml(titles, "titles.yaml");
        if (setup.kind == framework::FindingType::ItemDiff) {
            auto read = data::ReadDiffGameTitleSetting(rt, list);
            data::DiffGameTitleSetting::Instance(rt) = read;
            level = read->titles[0];
            auto info = std::make_shared<data::DiffGameLevelInfo>();
            info->name = kLevelName;
            info->itemInfos.resize(static_cast<std::size_t>(setup.items));
            data::DiffGameLevelInfo::currentLevelInfo(rt) = info;
        } else if (setup.kind == framework::FindingType::BigNormalItem) {
            auto read = data::ReadBSFindingGameTitleSetting(rt, list);
            data::BSFindingGameTitleSetting::Instance(rt) = read;
            level = read->titles[0];
            auto info = std::make_shared<data::BSFindingGameLevelInfo>();
            info->name = kLevelName;
            info->itemInfos.resize(static_cast<std::size_t>(setup.items));
            data::BSFindingGameLevelInfo::currentLevelInfo(rt) = info;
        } else {
            auto read = data::ReadFindingGameTitleSetting(rt, list);
            data::FindingGameTitleSetting::Instance(rt) = read;
            level = read->titles[0];
            auto info = std::make_shared<data::FindingGameLevelInfo>();
            info->name = kLevelName;
            for (int i = 0; i < setup.items; ++i)
                info->itemInfos.push_back({"item" + std::to_string(i), {}, false, false});
            data::FindingGameLevelInfo::currentLevelInfo(rt) = info;
        }
        for (const char* scene : {"Main_厨房", "Main_卧室", "Main_书房", "Main_花园"}) Scene(scene);
        data::LevelTitleInfo::currentLevel(rt) = level;

        rt.broker().Receive<framework::EventMessage>().Subscribe(
            rt.lifetime(), [this](const framework::EventMessage& m) { messages.push_back(m); });
        rt.broker().Receive<ads::ADPopUp>().Subscribe(rt.lifetime(),
                                                      [this](const ads::ADPopUp& o) { offers.push_back(o); });

        // Under the shared pages, as the play scenes place them.
        int index = 0;
        if (!setup.bar.empty()) Place("modes/bars/" + setup.bar, index++);
        if (setup.finishPanel) Place("meta/finish/level_finish_panel", index++);
        driver().Frames(2);
    }

    engine::Runtime& runtime() { return pages.runtime(); }
    engine::driver::Driver& driver() { return pages.driver(); }
    data::StatsManager& stats() { return pages.stats(); }
    data::testing::FakeHost& host() { return pages.host->fake; }
    engine::Object& Find(const std::string& path) const { return pages.Find(path); }
    bool Shows(const std::string& path) const { return pages.Shows(path); }

    /// The controller's FGStart, with the level's name.
    void StartLevel() {
        framework::EventMessage m;
        m.type = framework::EventType::FGStart;
        m.FGType = setup_.kind;
        m.senderName = kLevelName;
        runtime().broker().Publish(m);
    }
    /// One item found.
    void FindItem(int index) {
        framework::EventMessage m;
        m.type = framework::EventType::FGTargetFind;
        m.FGType = setup_.kind;
        m.senderName = "item" + std::to_string(index);
        runtime().broker().Publish(m);
    }
    void Tap(const std::string& path, double wait = 0.2) {
        driver().TapObject(path);
        driver().Wait(wait);
    }

    std::string CurrentScene() {
        auto scene = framework::SceneManagementSystem::CurrentScene(runtime());
        return scene ? scene->name() : "";
    }
    /// The messages of one type heard so far.
    std::vector<framework::EventMessage> Heard(framework::EventType type) const {
        std::vector<framework::EventMessage> out;
        for (const auto& m : messages)
            if (m.type == type) out.push_back(m);
        return out;
    }

    std::shared_ptr<data::LevelTitleInfo> level;
    std::shared_ptr<::testing::NiceMock<platform_sdk::testing::MockHost>> platform =
        std::make_shared<::testing::NiceMock<platform_sdk::testing::MockHost>>();
    std::vector<framework::EventMessage> messages;
    std::vector<ads::ADPopUp> offers;

private:
    std::shared_ptr<framework::SceneInfo> Scene(const std::string& name) {
        auto scene = std::make_shared<framework::SceneInfo>(name);
        framework::BindDataObjects(runtime(), {scene});
        return scene;
    }
    void Place(const std::string& address, int index) {
        engine::Object& o = pages.scene.templates->InstantiateUnder(address, *pages.scene.canvas);
        o.SetSiblingIndex(index);
        framework::InitDispatcher::PostTree(runtime(), o);
    }

    LevelSetup setup_;

public:
    rewards::testing::RewardScene pages;
};

}  // namespace modes::testing
