#pragma once
// The interstitial panel, placed in every scene. Once a frame it asks the interstitial timers whether an
// interstitial is due (40 s without a touch, or the interval: see interstitial_timers.h); when one is, it
// shows a short countdown card ("4", "3" ... "0" over three seconds) and then asks the advertisement
// dispatcher for the interstitial. From the countdown's start until the platform reports the interstitial
// video closed, finished or failed, an interstitial is in progress (InterAdPlayback) and both timers stand
// still.
//
// The interval can come from the advertisement-settings file (inter_ad_settings.h), fetched once per Init
// when the build names a server.
//
// Init runs through ordered initialisation (the panel's object carries an Initiator); the per-frame check,
// the countdown and the download all end with the component. A countdown cut short by the panel's
// destruction leaves no interstitial in progress. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ads/inter_ad_settings.h"
#include "ads/interstitial_timers.h"
#include "engine/net/http_client.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
struct FrameTime;
namespace text {
class Text;
}
}  // namespace engine
namespace framework {
class ActivationAnimationControllerBase;
}

namespace ads {

class InterAdPanelScript : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    /// The countdown runs from kCountFrom down to 0 in kCountSeconds, shown rounded down.
    static constexpr float kCountFrom = 4;
    static constexpr float kCountSeconds = 3;

    /// Shows the countdown; set in content.
    engine::Ref<engine::text::Text> countingText;
    /// The countdown card's show/hide; set in content (the card starts hidden).
    engine::Ref<framework::ActivationAnimationControllerBase> anim;
    /// Seconds the settings download may take in all.
    float downloadTimeout = kAdSettingsTimeoutSeconds;

    /// Starts the settings download (when the build names a server), takes the reward-video count as of
    /// now and starts the per-frame check.
    void Init() override;

    /// The countdown, then the interstitial for the position ("noaction" or "timer"). Does nothing while
    /// offers are closed (no countdown announces an interstitial that would not come).
    void ShowInterVideo(const std::string& eventType);

    /// Whether an interstitial is in progress, for the run.
    static bool isPlayingAd(engine::Runtime& runtime) { return InterAdPlayback::Of(runtime).isPlayingAd; }

    const InterstitialTimers& timers() const { return timers_; }
    /// The seconds between interstitials: InterstitialTimers::kDefaultIntervalSeconds unless the settings
    /// file gave another.
    float waittingTimeMust() const { return timers_.waittingTimeMust; }
    /// The settings download was started and has not ended yet.
    bool downloading() const { return downloading_; }
    /// The settings download was started at all (the build names a server).
    bool downloadStarted() const { return static_cast<bool>(client_); }
    /// The countdown card is counting.
    bool counting() const { return counting_; }

    static void Describe(auto& s) {
        s.Field("countingText", &InterAdPanelScript::countingText)
            .Field("anim", &InterAdPanelScript::anim)
            .Field("downloadTimeout", &InterAdPanelScript::downloadTimeout);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void Check(const engine::FrameTime& time);
    void ShowCount(float value);
    void EndCountdown(const std::string& eventType);
    engine::Routine DownloadSettings(std::string url);
    void ApplySettings(const engine::net::HttpResponse& reply);

    InterstitialTimers timers_;
    bool initialised_ = false;
    bool counting_ = false;
    bool downloading_ = false;
    int shownCount_ = -1;
    std::unique_ptr<engine::net::HttpClient> client_;
};

}  // namespace ads
