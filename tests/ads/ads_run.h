#pragma once
// A run with the save loaded, the music playing, a fake platform behind the bridge, the analytics hub's
// events recorded, the rules' host and the not-ready dialog connected; the advertisement layer is started and its
// delayed initialisation has run.
#include <memory>
#include <string>
#include <vector>

#include "ads/advertisment_manager.h"
#include "ads/fake_platform.h"
#include "ads/rules_host_ads.h"
#include "data/rules/stats_manager.h"
#include "data/sound/sound_manager.h"
#include "data/sound/sound_player.h"
#include "data/support/saved_run.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "platform_sdk/game_analysis_manager.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace ads::testing {

inline constexpr float kDt = 0.1f;

inline data::SoundManager SilentSounds() {
    auto tone = [](const char* name) {
        return engine::audio::AudioClip::FromPcm(std::vector<std::int16_t>(4000, 100), 8000, 1, name);
    };
    data::SoundManager a;
    a.soundSet = {tone("music"), tone("correct"), tone("error"), tone("click"), tone("celebration"), tone("item")};
    return a;
}

/// "name value value...": an event as the hub received it.
inline std::string Describe(const std::string& name, const platform_sdk::EventParams& parameters) {
    std::string out = name;
    for (const auto& [key, value] : parameters) {
        if (const auto* s = value.AsString()) out += " " + *s;
        if (const auto* i = value.AsInt()) out += " " + std::to_string(*i);
    }
    return out;
}

/// What a run of the advertisement layer talks to: the fake platform, the analytics it sent and the
/// dialogs it showed.
struct AdsWiring {
    data::SoundManager sounds = SilentSounds();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::vector<std::string> events;
    std::vector<AdMessage> dialogs;

    /// Connects a runtime whose save is loaded, and starts the advertisement layer (its delayed
    /// initialisation still to come).
    void Connect(engine::Runtime& rt, const AdRegistrations& adapters = AdvertismentManager::DefaultAdapters()) {
        data::SoundManager::Init(rt, sounds);
        platform_sdk::KelvraSDKManager::Of(rt).Connect(platform);
        auto& hub = platform_sdk::GameAnalysisManager::Of(rt);
        hub.OnSendEvent(
            [this](const std::string& n, const platform_sdk::EventParams& p) { events.push_back(Describe(n, p)); },
            rt.lifetime());
        hub.OnSendSingleEvent([this](const std::string& n) { events.push_back(n); }, rt.lifetime());
        data::StatsManager::Of(rt).SetHost(std::make_shared<RulesHostAds>(rt));
        AdvertismentManager::Of(rt).SetMessageDialog([this](const AdMessage& m) { dialogs.push_back(m); });
        AdvertismentManager::Of(rt).Init(adapters);
    }
};

class AdsRun : public AdsWiring {
public:
    explicit AdsRun(const AdRegistrations& adapters = AdvertismentManager::DefaultAdapters(), bool start = true) {
        run.Restart();
        Connect(rt(), adapters);
        if (start) Step(static_cast<int>(AdvertismentManager::kStartDelay / kDt) + 1);
        platform->calls.clear();
    }

    engine::Runtime& rt() { return *run.rt; }
    AdvertismentManager& ads() { return AdvertismentManager::Of(rt()); }
    void Step(int frames = 1) { run.Step(frames, kDt); }
    bool musicPlaying() { return data::SoundManager::player(rt())->background().isPlaying(); }

    data::testing::SavedRun run;
};

}  // namespace ads::testing
