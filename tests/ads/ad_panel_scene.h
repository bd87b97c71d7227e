#pragma once
// The shared widgets' scene with the two advertisement panels placed as a play screen has them (the
// interstitial panel and the key pop-up, under the interface canvas), the save loaded from a fresh folder,
// the Chinese table loaded, a fake platform behind the bridge and the advertisement layer started.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/ad_components.h"
#include "ads/ad_pop_up_panel_script.h"
#include "ads/ads_run.h"
#include "ads/inter_ad_panel_script.h"
#include "data/language/language_assets.h"
#include "data/language/language_components.h"
#include "data/language/language_fixture.h"
#include "data/language/language_manager.h"
#include "data/language/localised_seams.h"
#include "data/save/save_handler.h"
#include "engine/audio/audio.h"
#include "framework/widgets/widget_fixture.h"
#include "support/temp_dir.h"

namespace ads::testing {

inline constexpr const char* kInterPanel = "ads/inter_ad_panel";
inline constexpr const char* kPopUpPanel = "ads/ad_pop_up_panel";

/// How a scene differs from the plain one.
struct AdPanelSetup {
    /// Sets up the platform (its identity, its switches) before the panels are placed.
    std::function<void(FakePlatform&)> platform;
    /// The interstitial panel's download time-out, as its content may set it.
    float downloadTimeout = kAdSettingsTimeoutSeconds;
    glm::ivec2 screen{720, 1280};
};

class AdPanelScene : public AdsWiring {
public:
    explicit AdPanelScene(const AdPanelSetup& setup = {}) : scene(setup.screen) {
        engine::Runtime& rt = runtime();
        engine::audio::Audio::Of(rt).SetDevice(engine::audio::MakeNullDevice());
        RegisterAdComponents(rt.types());
        data::RegisterLanguageComponents(rt.types());
        data::ConnectLanguageSeams(rt);
        data::SaveHandler::Of(rt).Initialize({(saveDir.path() / "save.dat").string(), "拾趣寻物", "Pixel 7", 1000, {}});
        LoadChinese();
        if (setup.platform) setup.platform(*platform);
        Connect(rt);
        driver().Wait(AdvertismentManager::kStartDelay);
        platform->calls.clear();
        engine::Object& inter = scene.templates->InstantiateUnder(kInterPanel, *scene.content);
        inter.Get<InterAdPanelScript>()->downloadTimeout = setup.downloadTimeout;
        framework::InitDispatcher::PostTree(rt, inter);
        framework::InitDispatcher::PostTree(rt, scene.templates->InstantiateUnder(kPopUpPanel, *scene.content));
        driver().Frames(2);
    }

    engine::Runtime& runtime() { return *scene.runtime; }
    engine::driver::Driver& driver() { return *scene.driver; }
    /// An object of the panels' layer, by its path from there ("InterAdPanel/card").
    engine::Object& Find(const std::string& path) const { return scene.Find("Content/" + path); }
    InterAdPanelScript& inter() { return *Find("InterAdPanel").Get<InterAdPanelScript>(); }
    ADPopUpPanelScript& popUp() { return *Find("ADPopUpPanel").Get<ADPopUpPanelScript>(); }
    bool playingAd() { return InterAdPanelScript::isPlayingAd(runtime()); }
    /// Shown on screen: active all the way up.
    bool Shows(const std::string& path) const { return Find(path).activeInHierarchy(); }

    /// Runs frames until `done` holds, giving the HTTP worker time between frames. The deadline only
    /// turns a lost reply into a failure instead of a hang.
    template <class F>
    bool FramesUntil(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver().Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    support::TempDir saveDir;
    framework::testing::WidgetScene scene;

private:
    void LoadChinese() {
        engine::Runtime& rt = runtime();
        data::InstallLanguageContent(rt, FINDLING_SOURCE_DIR "/content");
        auto& language = data::LanguageManager::Of(rt);
        language.SetDeviceLanguage("zh_CN.UTF-8");
        language.LoadLgConfig();
        data::testing::StepUntil(rt, [&language] { return language.currentLanguageTable() != nullptr; });
    }
};

}  // namespace ads::testing
