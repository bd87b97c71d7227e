#pragma once
// When an interstitial is due. The interstitial panel checks once per frame: after kIdleSeconds without
// a touch ("noaction"), and every interval (120 s until the remote settings change it, "timer") unless a
// reward video was started since the last interval check. Touches reset only the idle time; both times
// stand still while an interstitial is in progress.
#include <optional>
#include <string_view>

namespace engine {
class Runtime;
}

namespace ads {

/// Whether an interstitial is in progress, for the whole run (it survives scene changes). Set when the
/// panel starts its countdown; cleared by the brand adapter when the platform reports the interstitial
/// video closed, finished or failed, and by the panel when its countdown ends without an interstitial
/// (the panel destroyed, or offers closed meanwhile).
struct InterAdPlayback {
    bool isPlayingAd = false;

    static InterAdPlayback& Of(engine::Runtime& runtime);
};

/// The positions of the two interstitials.
inline constexpr std::string_view kIdleInterstitial = "noaction";
inline constexpr std::string_view kIntervalInterstitial = "timer";

/// One panel's timers. Plain arithmetic; the panel feeds it each frame.
struct InterstitialTimers {
    /// Seconds without a touch before the idle interstitial.
    static constexpr float kIdleSeconds = 40;
    /// The interval until the remote settings give another.
    static constexpr float kDefaultIntervalSeconds = 120;

    /// Seconds without a touch.
    float countTime = 0;
    /// Seconds since the last interval check.
    float countTimeMust = 0;
    float waittingTimeMust = kDefaultIntervalSeconds;
    /// Reward videos started as of the last interval check.
    int count = 0;

    /// One frame of dt seconds. Returns the position of the interstitial due now, if any; the caller then
    /// sets isPlayingAd and starts the countdown. rvCounter is AdvertismentManager::RV_Counter.
    std::optional<std::string_view> Step(float dt, bool touching, bool isPlayingAd, int rvCounter);
};

}  // namespace ads
