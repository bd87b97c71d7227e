/*
 * Runs tables of inputs against the reward and clock rules, which get what they need as arguments,
 * so no save or runtime is set up. Reward rows compare a computed grant with an expected one.
 * Clock rows hold a rule's answer for a last time and a current time, both parsed from ISO 8601
 * text by one helper.
 */
#include <gtest/gtest.h>

#include "data/rules/clock_rules.h"
#include "data/rules/reward_rules.h"
#include "data/save/save_time.h"

namespace data {
namespace {

DateTime At(const char* text) {
    return engine::json::ParseIso8601(text);
}

TEST(RewardRulesTest, HammersStopAtThreeAndSignInsFollowTheWeek) {
    struct Grant {
        int held, granted, expected;
    };
    // A grant is cut to the room left under three: holding 1 and granted 4 gives 3 - 1 = 2, and
    // holding 3 gives 0.
    for (const Grant& g :
         std::vector<Grant>{{0, 1, 1}, {1, 1, 1}, {1, 4, 2}, {2, 1, 1}, {2, 2, 1}, {3, 1, 0}, {0, 3, 3}}) {
        EXPECT_EQ(HammerGrant(g.held, g.granted), g.expected) << g.held << " + " << g.granted;
    }

    using I = ItemType;
    struct Day {
        int day, power;
        std::vector<GetItemInfo> reward;
    };
    const std::vector<Day> days = {
        {0, 1, {{I::Key, 1}}},
        {1, 1, {{I::Key, 2}}},
        {2, 2, {{I::Timer, 4}}},
        {3, 1, {{I::Key, 2}}},
        {4, 2, {{I::Key, 4}}},
        {5, 1, {{I::FindHint, 2}}},
        {6, 2, {{I::Timer, 2}, {I::Hammer, 2}, {I::FindHint, 2}}},
        {7, 1, {{I::Key, 2}}},
    };
    // The whole list is compared, so day 6 must return its three items in this order.
    for (const Day& d : days) EXPECT_EQ(SignUpReward(d.day, d.power), d.reward) << "day " << d.day;
}

TEST(ClockRulesTest, OffersOpenByCalendarDateOrElapsedHours) {
    const DateTime never = MinDate();
    struct Case {
        const char* what;
        bool open;
    };
    // Each rule runs while this list is built, and refusals are negated here, so open is true in a
    // passing row whether the offer is open or shut. Some rows sit on an edge: the unlock opens
    // exactly 12 hours on, while the leaderboard needs a later moment, not an equal one.
    // FreeSpinOpen is not in the first-run row: it also waits for 04:00 and refuses at 03:00 even
    // with no earlier spin.
    const std::vector<Case> cases = {
        {"first run: every offer is open", SignUpOpen(0, never, At("2030-01-31T09:00:00+08:00")) &&
                                               FreeUnlockOpen(never, At("2030-01-31T09:00:00+08:00")) &&
                                               SpinHintDue(never, At("2030-01-31T09:00:00+08:00")) &&
                                               RankUpdateDue(never, At("2030-01-31T09:00:00+08:00"))},
        {"sign-in 23:59, again 00:01 the next day",
         SignUpOpen(1, At("2030-01-31T23:59:00+08:00"), At("2030-02-01T00:01:00+08:00"))},
        {"sign-in twice on one day", !SignUpOpen(1, At("2030-01-31T00:01:00+08:00"), At("2030-01-31T23:59:00+08:00"))},
        {"after the seventh sign-in", !SignUpOpen(7, At("2030-01-01T09:00:00+08:00"), At("2030-03-01T09:00:00+08:00"))},
        {"clock set back before the last sign-in",
         !SignUpOpen(2, At("2030-01-31T09:00:00+08:00"), At("2030-01-20T09:00:00+08:00"))},
        {"free unlock after 12 hours",
         FreeUnlockOpen(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T21:00:00+08:00"))},
        {"free unlock a minute early",
         !FreeUnlockOpen(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T20:59:00+08:00"))},
        {"free spin on the day after the 31st at 03:59",
         !FreeSpinOpen(At("2030-01-31T10:00:00+08:00"), At("2030-02-01T03:59:00+08:00"))},
        {"free spin on the day after the 31st at 04:00",
         FreeSpinOpen(At("2030-01-31T10:00:00+08:00"), At("2030-02-01T04:00:00+08:00"))},
        {"free spin later on the same day",
         !FreeSpinOpen(At("2030-01-31T05:00:00+08:00"), At("2030-01-31T23:00:00+08:00"))},
        {"first free spin before 04:00", !FreeSpinOpen(never, At("2030-01-31T03:00:00+08:00"))},
        {"turntable reminder after 2 hours",
         SpinHintDue(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T11:00:00+08:00"))},
        {"turntable reminder after 1:59",
         !SpinHintDue(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T10:59:00+08:00"))},
        {"leaderboard a second later", RankUpdateDue(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T09:00:01+08:00"))},
        {"leaderboard at the same moment",
         !RankUpdateDue(At("2030-01-31T09:00:00+08:00"), At("2030-01-31T09:00:00+08:00"))},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.open) << c.what;
}

}  // namespace
}  // namespace data
