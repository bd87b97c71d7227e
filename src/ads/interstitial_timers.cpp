#include "ads/interstitial_timers.h"

#include "engine/runtime/runtime.h"

namespace ads {

InterAdPlayback& InterAdPlayback::Of(engine::Runtime& runtime) {
    return runtime.Slot<InterAdPlayback>();
}

std::optional<std::string_view> InterstitialTimers::Step(float dt, bool touching, bool isPlayingAd, int rvCounter) {
    if (touching || isPlayingAd) {
        countTime = 0;
    } else if (countTime >= kIdleSeconds) {
        countTime = 0;
        countTimeMust = 0;
        // The countdown that starts now marks an interstitial in progress: nothing more this frame.
        return kIdleInterstitial;
    } else {
        countTime += dt;
    }
    if (isPlayingAd) return std::nullopt;

    if (countTimeMust < waittingTimeMust) {
        countTimeMust += dt;
        return std::nullopt;
    }
    countTime = 0;
    countTimeMust = 0;
    if (rvCounter > count) {
        // A reward video since the last check stands in for this interval's interstitial.
        count = rvCounter;
        return std::nullopt;
    }
    return kIntervalInterstitial;
}

}  // namespace ads
