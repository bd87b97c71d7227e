/*
 * Drives the timed round of StatsManager through broker events and fixed-length frames, then
 * checks its clock, score, time bonuses and leaderboard rows. A start event sets the clock, each
 * unsuspended frame takes kDt off it, and reaching zero publishes a time-up event that the fixture
 * records. Tests that concern the save count file replaces or restart the run to see what lasted.
 */
#include <gtest/gtest.h>

#include "data/rules/stats_manager.h"
#include "data/support/saved_run.h"
#include "engine/core/calendar.h"
#include "engine/runtime/runtime.h"

namespace data {
namespace {

using framework::EventMessage;
using framework::EventType;

constexpr float kDt = 0.25f;  // exact in binary, so clocks add up exactly

class TimedRoundTest : public ::testing::Test {
protected:
    // The subscription is tied to the runtime made here, so after a later run.Restart() timeUps
    // collects nothing more.
    TimedRoundTest() {
        run.Restart();
        run.rt->broker()
            .Receive<EventMessage>()
            .Where([](const EventMessage& m) { return m.type == EventType::TargetFindingGameTimeUp; })
            .Subscribe(run.rt->lifetime(), [this] { timeUps.push_back(run.rt->time().time); });
    }

    StatsManager& stats() { return StatsManager::Of(*run.rt); }
    void Publish(EventType type, int passingInt = 0) {
        EventMessage m;
        m.type = type;
        m.passingInt = passingInt;
        run.rt->broker().Publish(m);
    }
    /// Runs frames of kDt, suspending the clock during frames [suspendFrom, suspendTo).
    void Frames(int n, int suspendFrom = -1, int suspendTo = -1) {
        for (int i = 0; i < n; ++i) {
            // The flag is set anew before each step, so a value set by hand beforehand is lost;
            // with the default -1 bounds it stays false.
            stats().TargetFindingGameTimerSuspend = i >= suspendFrom && i < suspendTo;
            run.rt->Step(kDt);
        }
        stats().TargetFindingGameTimerSuspend = false;
    }

    testing::SavedRun run;
    std::vector<double> timeUps;
};

TEST_F(TimedRoundTest, ClockRunsOutAfterItsSecondsOfUnsuspendedFrames) {
    struct Case {
        const char* what;
        int suspendFrom, suspendTo;
    };
    for (const Case& c : std::vector<Case>{{"no pause", -1, -1}, {"twenty frames suspended", 10, 30}}) {
        SCOPED_TRACE(c.what);
        timeUps.clear();
        Publish(EventType::TargetFindingGameStart);
        EXPECT_EQ(stats().TargetFindingGameRemainTime, 90);
        const double started = run.rt->time().time;
        const int paused = c.suspendTo - c.suspendFrom;
        // 90 s is 360 frames of 0.25 s, and suspended frames come on top. With 20 of them this
        // runs 379 frames and leaves one frame of clock, so the next frame ends the round 90 + 20
        // * 0.25 = 95 s after its start.
        Frames(360 + paused - 1, c.suspendFrom, c.suspendTo);
        EXPECT_TRUE(timeUps.empty());
        EXPECT_EQ(stats().TargetFindingGameRemainTime, kDt);
        Frames(1);
        ASSERT_EQ(timeUps.size(), 1u);
        EXPECT_EQ(timeUps[0] - started, 90 + paused * kDt);
        EXPECT_EQ(stats().TargetFindingGameRemainTime, 0);
        EXPECT_FALSE(stats().countdownRunning());
        Frames(10);
        EXPECT_EQ(timeUps.size(), 1u);
    }

    // A revival starts a new clock at 40 s, which runs out again.
    stats().OnTargetFindingGameRevival();
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 40);
    // 40 s is 160 frames, of which 8 are suspended here: 152 frames take 38 s and leave 2 s, which
    // the next 8 frames use up.
    Frames(160, 0, 8);
    EXPECT_EQ(timeUps.size(), 1u);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 8 * kDt);
    Frames(8);
    EXPECT_EQ(timeUps.size(), 2u);
}

TEST_F(TimedRoundTest, OnlyOneClockRunsAndARoundStartsUnsuspended) {
    Publish(EventType::TargetFindingGameStart);
    Frames(4);
    // The flashlight was on when the player left; the next round still runs its clock.
    stats().TargetFindingGameTimerSuspend = true;
    Publish(EventType::StartEnterScene);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 0);
    EXPECT_FALSE(stats().countdownRunning());

    Publish(EventType::TargetFindingGameStart);
    // Has to be checked before Frames, which clears the flag itself and would hide a stale one.
    EXPECT_FALSE(stats().TargetFindingGameTimerSuspend);
    Publish(EventType::TargetFindingGameStart);
    stats().OnTargetFindingGameRevival();
    // The revival left 40 s, so the full 90 is put back by hand. If the two starts and the revival
    // each kept a countdown, one step would take 0.75 s instead of 0.25.
    stats().TargetFindingGameRemainTime = 90;
    run.rt->Step(kDt);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 90 - kDt) << "one countdown, however often it was started";
    Frames(359);
    EXPECT_EQ(timeUps.size(), 1u);
}

TEST_F(TimedRoundTest, FindsScoreAndAddTimeWithinLimits) {
    Publish(EventType::TargetFindingGameStart);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 90);
    run.save().SetSystemData("___TFHS", 30, true);
    const int writes = run.fs->replaces;

    Publish(EventType::TargetFindingGameItemFind, 10);
    // 10 + 20 equals the stored best of 30, and only a higher score is written, so the 5 that
    // follows makes 35 and causes the first write.
    Publish(EventType::TargetFindingGameItemFind, 20);
    EXPECT_EQ(stats().CurrentTargetFindingScore, 30);
    EXPECT_EQ(run.fs->replaces, writes) << "a tie with the best score is not written";
    Publish(EventType::TargetFindingGameItemFind, 5);
    EXPECT_EQ(stats().TargetFindingHighScore(), 35);
    EXPECT_EQ(run.fs->replaces, writes + 1);

    stats().TargetFindingGameRemainTime = 3580;
    // 3580 + 30 would be 3610, but added time stops at 3599. The group find after it adds 5 s and
    // is not held to that ceiling.
    stats().OnTargetFindingGameAddTime(30);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 3599);
    Publish(EventType::TargetFindingGameGroupFind);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, 3604);

    stats().SetTmpHLItem(5);
    EXPECT_EQ(stats().TmpHLItem, 3);
    stats().UseTmpHLItem();
    EXPECT_EQ(stats().TmpHLItem, 2);

    // A new round starts from nothing, and the best score lasts.
    Publish(EventType::TargetFindingGameStart);
    EXPECT_EQ(stats().CurrentTargetFindingScore, 0);
    run.Restart();
    EXPECT_EQ(stats().TargetFindingHighScore(), 35);
}

TEST_F(TimedRoundTest, LeaderboardRowsAreSeparateFromTheBestScore) {
    stats().SetNpcScore(1, {"小红", 80}, true);
    for (int slot = 2; slot <= 9; ++slot) stats().SetNpcScore(slot, {"对手" + std::to_string(slot), slot * 10});
    EXPECT_EQ(stats().TargetFindingHighScore(), 0);
    EXPECT_EQ(stats().TargetFindingHighNpcScore(5), (NpcInfo{"对手5", 50})) << "pending rows read back";
    EXPECT_EQ(stats().TargetFindingHighNpcScore(10), NpcInfo{});

    const int writes = run.fs->replaces;
    // Rows set without the final true are still pending. This call only requests the flush and the
    // next frame performs it, so they all go out in one replace.
    run.save().ApplyChangesToDatabase();
    run.rt->Step(kDt);
    EXPECT_EQ(run.fs->replaces, writes + 1) << "nine rows, one file write";

    // The calendar stands still, so that no second can tick over between the update and the check.
    engine::LocalTime at;
    ASSERT_TRUE(engine::Calendar::Parse("2030-03-04T09:00:00", at));
    run.rt->calendar().Set(at, run.rt->time().realTime);
    EXPECT_TRUE(stats().CanChangeRank());
    stats().ChangedRank();
    EXPECT_FALSE(stats().CanChangeRank());

    run.Restart();
    EXPECT_EQ(stats().TargetFindingHighNpcScore(1), (NpcInfo{"小红", 80}));
    EXPECT_EQ(stats().TargetFindingHighNpcScore(9), (NpcInfo{"对手9", 90}));
}

}  // namespace
}  // namespace data
