/*
 * Steps the two interstitial timers by hand, without a scene or a platform, and checks the exact
 * frame on which one falls due. Step looks at the time gathered so far before it adds the new
 * frame, so an interstitial comes one frame after its threshold is reached. An interstitial that
 * falls due restarts both timers.
 */
#include "ads/interstitial_timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace ads {
namespace {

// Half-second frames add up exactly, so the frame of each threshold is known.
constexpr float kFrame = 0.5f;

struct Due {
    int frame = 0;
    std::string position;
    bool operator==(const Due&) const = default;
};

// Returns the first due frame, counted from 1, or nothing after 2000 frames. Those make 1000
// seconds, well past both thresholds. The callbacks get the frame number, so a case can place a
// touch or a finished video exactly.
std::optional<Due> FirstDue(InterstitialTimers& timers, const std::function<bool(int)>& touching,
                            const std::function<int(int)>& rvCounter, bool playing, int frames = 2000) {
    for (int frame = 1; frame <= frames; ++frame)
        if (auto due = timers.Step(kFrame, touching(frame), playing, rvCounter(frame)))
            return Due{frame, std::string(*due)};
    return std::nullopt;
}

TEST(InterstitialTimers, IdleAndIntervalInterstitialsComeWhenTheyAreDue) {
    auto never = [](int) { return false; };
    auto always = [](int) { return true; };
    auto noVideos = [](int) { return 0; };
    struct Case {
        const char* name;
        std::function<bool(int)> touching;
        std::function<int(int)> rvCounter;
        bool playing;
        float interval;
        std::optional<Due> expected;
    };
    const Case cases[] = {
        // 80 frames make 40 s without a touch; the next check shows the idle interstitial.
        {"idle", never, noVideos, false, 120, Due{81, "noaction"}},
        {"a touch at 39.5 s restarts the idle time", [](int f) { return f == 80; }, noVideos, false, 120,
         Due{161, "noaction"}},
        // Touches never let the idle time run, but the interval runs on.
        {"interval", always, noVideos, false, 120, Due{241, "timer"}},
        {"remote interval", always, noVideos, false, 60, Due{121, "timer"}},
        {"a reward video stands in for one interval", always, [](int f) { return f >= 100 ? 1 : 0; }, false, 120,
         Due{482, "timer"}},
        {"nothing while an interstitial plays", never, noVideos, true, 120, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterstitialTimers timers;
        timers.waittingTimeMust = c.interval;
        EXPECT_EQ(FirstDue(timers, c.touching, c.rvCounter, c.playing), c.expected);
        EXPECT_EQ(timers.countTime, 0);
        if (c.expected) {
            EXPECT_EQ(timers.countTimeMust, 0);
        }
    }
}

TEST(InterstitialTimers, ATouchKeepsTheIntervalTimeAndPlayingHoldsBoth) {
    InterstitialTimers timers;
    for (int frame = 1; frame <= 79; ++frame) timers.Step(kFrame, false, false, 0);
    timers.Step(kFrame, true, false, 0);
    EXPECT_EQ(timers.countTime, 0);
    // The touched frame still counts for the interval: 80 frames of 0.5 make 40.
    EXPECT_EQ(timers.countTimeMust, 40);

    timers.Step(kFrame, false, false, 0);
    timers.Step(kFrame, false, true, 0);
    // The untouched frame had begun a new idle time; the playing frame clears it, while the
    // interval stays at 40.5 and gains nothing.
    EXPECT_EQ(timers.countTime, 0);
    EXPECT_EQ(timers.countTimeMust, 40.5f);
}

}  // namespace
}  // namespace ads
