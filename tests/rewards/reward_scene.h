#pragma once
// The shared widgets' scene with the three reward pages placed as the game places them (hidden, under the
// interface canvas), the save loaded from a fresh folder, the Chinese table loaded, and a stand-in for the
// floors above the rules behind the pages' rules host.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/language/language_assets.h"
#include "data/language/language_components.h"
#include "data/language/language_manager.h"
#include "data/language/localised_seams.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "data/support/fake_host.h"
#include "engine/audio/audio.h"
#include "framework/widgets/widget_fixture.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/reward_components.h"
#include "rewards/reward_pages.h"
#include "support/temp_dir.h"

namespace rewards::testing {

/// The rules' stand-in, which can also hold rewards back until PayRewards (a video still playing).
class HoldingHost final : public data::RulesHost {
public:
    data::testing::FakeHost fake;
    bool holdRewards = false;
    std::vector<std::function<void()>> held;

    void PayRewards() {
        auto due = std::move(held);
        held.clear();
        for (auto& reward : due) reward();
    }
    void ShowGetItemPage(const std::vector<data::GetItemInfo>& items) override { fake.ShowGetItemPage(items); }
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) override {
        if (!holdRewards) return fake.ShowRewardVideo(std::move(onReward), position);
        fake.videos.push_back(position);
        held.push_back(std::move(onReward));
    }
    bool RewardOffersAllowed() override { return fake.RewardOffersAllowed(); }
    void OpenEndGift(std::function<void()> then) override { fake.OpenEndGift(std::move(then)); }
    void SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) override {
        fake.SendEvent(name, params);
    }
};

class RewardScene {
public:
    explicit RewardScene(glm::ivec2 screen = {720, 1280}) : scene(screen) {
        engine::Runtime& rt = *scene.runtime;
        engine::audio::Audio::Of(rt).SetDevice(engine::audio::MakeNullDevice());
        RegisterRewardComponents(rt.types());
        data::RegisterLanguageComponents(rt.types());
        data::ConnectLanguageSeams(rt);
        data::SaveHandler::Of(rt).Initialize({(saveDir.path() / "save.dat").string(), "拾趣寻物", "Pixel 7", 1000, {}});
        LoadChinese();
        InstallRewardPages(rt, *scene.templates, host);
        platform_sdk::GameAnalysisManager::Of(rt).OnSendSingleEvent(
            [this](const std::string& name) { singleEvents.push_back(name); }, rt.lifetime());
        for (const char* address : {"rewards/get_more_key", "rewards/get_game_gift", "rewards/get_item_panel"})
            framework::InitDispatcher::PostTree(rt, scene.templates->InstantiateUnder(address, *scene.canvas));
        scene.driver->Frames(2);
    }

    engine::Runtime& runtime() { return *scene.runtime; }
    engine::driver::Driver& driver() { return *scene.driver; }
    engine::Object& Find(const std::string& path) const { return scene.Find(path); }
    data::StatsManager& stats() { return data::StatsManager::Of(*scene.runtime); }
    /// Shown on screen: active all the way up.
    bool Shows(const std::string& path) const { return Find(path).activeInHierarchy(); }

    support::TempDir saveDir;
    framework::testing::WidgetScene scene;
    std::shared_ptr<HoldingHost> host = std::make_shared<HoldingHost>();
    std::vector<std::string> singleEvents;

private:
    void LoadChinese() {
        engine::Runtime& rt = *scene.runtime;
        data::InstallLanguageContent(rt, FINDLING_SOURCE_DIR "/content");
        auto& language = data::LanguageManager::Of(rt);
        language.SetDeviceLanguage("zh_CN.UTF-8");
        bool done = false;
        language.LoadLanguageFinish().Subscribe(rt.lifetime(), [&done] { done = true; });
        language.LoadFailed().Subscribe(rt.lifetime(), [&done] { done = true; });
        language.LoadLgConfig();
        // The deadline only turns a lost load into a failure instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            rt.Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ASSERT_NE(language.currentLanguageTable(), nullptr) << "the Chinese table did not load";
    }
};

}  // namespace rewards::testing
