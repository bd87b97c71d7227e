// When the frame sources fire, counted in frames of the fake clock (1/60 s each).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/streams/frame_fixture.h"
#include "engine/streams/subject.h"

namespace engine {
namespace {

using testing::FrameFixture;
using Frames = std::vector<std::uint64_t>;

/// Where in frame 2 the subscription is made.
enum class At { DuringUpdate, DuringAfterUpdate, BetweenFrames };

// source is a function rather than a stream because the stream has to be built at the moment given
// by at, from the scheduler of the running test.
struct TimingCase {
    std::string name;
    std::function<Stream<Unit>(Scheduler&)> source;
    At at;
    Frames expected;  ///< the frames it fires in, up to frame 12
};

class StreamsSchedulerTiming : public FrameFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(StreamsSchedulerTiming, FiresInTheExpectedFrames) {
    const auto& c = GetParam();
    Frames fired;
    // Each call builds the stream and subscribes at once, then records the frame number the
    // scheduler reports at every firing.
    auto subscribe = [&] { c.source(scheduler_).Subscribe(owner_, [&] { fired.push_back(scheduler_.now().frame); }); };
    // Owns only the helper subscription that makes the real one, which belongs to owner_.
    Lifetime trigger;
    if (c.at == At::DuringUpdate || c.at == At::DuringAfterUpdate) {
        auto phase = c.at == At::DuringUpdate ? scheduler_.EveryUpdate() : scheduler_.EveryAfterUpdate();
        // Subscribes from inside the chosen phase of frame 2, while that phase is being ticked.
        // First keeps it to a single time.
        phase.Where([](const FrameTime& t) { return t.frame == 2; }).First().Subscribe(trigger, subscribe);
        Steps(2);
    } else {
        // Frame 2 is over before the subscription is made, so frame 3 is the earliest that can
        // fire.
        Steps(2);
        subscribe();
    }
    while (frame() < 12) Step();
    EXPECT_EQ(fired, c.expected);
}

// Turns a pointer to one of the per-frame methods into a source function and drops the FrameTime,
// so that it fits the table.
auto Per(Stream<FrameTime> (Scheduler::*source)() const) {
    return [source](Scheduler& s) { return (s.*source)().Select([](const FrameTime&) { return Unit{}; }); };
}
// seconds is copied into the lambda, which outlives this call.
auto Timer(double seconds) {
    return [seconds](Scheduler& s) { return s.Timer(seconds); };
}
auto Interval(double seconds) {
    return [seconds](Scheduler& s) { return s.Interval(seconds).Select([](std::int64_t) { return Unit{}; }); };
}

// The length of one frame in seconds, so 6 * kFrames reads as six frames, or 0.1 s.
constexpr double kFrames = 1.0 / 60.0;

/// Every frame from `first` to the last one run.
Frames From(std::uint64_t first) {
    Frames f;
    // The limit 12 must match the frame at which the timing test stops. From(3) gives 3 to 12.
    for (auto i = first; i <= 12; ++i) f.push_back(i);
    return f;
}

// A subscription made during a phase is first served by the next tick of its source's phase.
// EveryAfterUpdate made in Update of frame 2 still fires in frame 2, but made in AfterUpdate it
// waits for 3. Timers count from the frame they start in: six frames from 2 is 8, and an interval
// of three gives 5, 8 and 11, with 14 past the end. The delayed NextFrame fires in 3 and adds two,
// giving 5.
INSTANTIATE_TEST_SUITE_P(
    All, StreamsSchedulerTiming,
    ::testing::Values(
        TimingCase{"EveryUpdateFromUpdate", Per(&Scheduler::EveryUpdate), At::DuringUpdate, From(3)},
        TimingCase{"EveryUpdateFromAfterUpdate", Per(&Scheduler::EveryUpdate), At::DuringAfterUpdate, From(3)},
        TimingCase{"EveryUpdateBetweenFrames", Per(&Scheduler::EveryUpdate), At::BetweenFrames, From(3)},
        TimingCase{"EveryAfterUpdateFromUpdate", Per(&Scheduler::EveryAfterUpdate), At::DuringUpdate, From(2)},
        TimingCase{"EveryAfterUpdateFromAfterUpdate", Per(&Scheduler::EveryAfterUpdate), At::DuringAfterUpdate,
                   From(3)},
        TimingCase{"EveryAfterUpdateBetweenFrames", Per(&Scheduler::EveryAfterUpdate), At::BetweenFrames, From(3)},
        TimingCase{"NextFrameFromUpdate", [](Scheduler& s) { return s.NextFrame(); }, At::DuringUpdate, {3}},
        TimingCase{"NextFrameFromAfterUpdate", [](Scheduler& s) { return s.NextFrame(); }, At::DuringAfterUpdate, {3}},
        TimingCase{"NextFrameBetweenFrames", [](Scheduler& s) { return s.NextFrame(); }, At::BetweenFrames, {3}},
        TimingCase{"TimerZeroWaitsAFrame", Timer(0), At::DuringUpdate, {3}},
        TimingCase{"TimerSixFrames", Timer(6 * kFrames), At::DuringUpdate, {8}},
        TimingCase{"TimerSixFramesFromAfterUpdate", Timer(6 * kFrames), At::DuringAfterUpdate, {8}},
        TimingCase{"TimerSixFramesBetweenFrames", Timer(6 * kFrames), At::BetweenFrames, {8}},
        TimingCase{"IntervalThreeFrames", Interval(3 * kFrames), At::DuringUpdate, {5, 8, 11}},
        TimingCase{
            "DelayedNextFrame", [](Scheduler& s) { return s.NextFrame().Delay(2 * kFrames); }, At::DuringUpdate, {5}}),
    [](const auto& info) { return info.param.name; });

using StreamsScheduler = FrameFixture;

// At scale 0 only real time moves. Half a second is 30 frames, so the real timer is silent after
// 29 and fires at the next. The game timer gains nothing from 90 paused frames and needs 30 more
// at scale 1.
TEST_F(StreamsScheduler, RealTimersRunWhileGameTimeIsPaused) {
    time_scale_ = 0;
    int game = 0, real = 0;
    scheduler_.Timer(0.5).Subscribe(owner_, [&] { ++game; });
    scheduler_.TimerReal(0.5).Subscribe(owner_, [&] { ++real; });
    Steps(29);
    EXPECT_EQ(real, 0);
    Step();
    EXPECT_EQ(real, 1);
    Steps(60);
    EXPECT_EQ(game, 0);
    time_scale_ = 1;
    Steps(30);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

// Ticks fall due at 0.05, 0.10, 0.15 and 0.20 s, so frame 1 delivers counts 0 to 3 one by one
// instead of merging them. Count 4 is due at 0.25 s, which is 0.2 s plus three normal frames, so
// it comes in frame 4.
TEST_F(StreamsScheduler, IntervalCatchesUpAfterALongFrameAndKeepsItsPhase) {
    std::vector<std::int64_t> counts;
    Frames frames;
    scheduler_.Interval(0.05).Subscribe(owner_, [&](std::int64_t n) {
        counts.push_back(n);
        frames.push_back(scheduler_.now().frame);
    });
    time_scale_ = 12;  // one frame of 0.2 s passes four periods
    Step();
    time_scale_ = 1;
    Steps(3);  // 0.25 is reached three frames later
    EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(frames, (Frames{1, 1, 1, 1, 4}));
}

// 1 and 2 are pushed after frame 1 and are due in 1 + 3 = 4; 3 and the completion follow frame 2
// and are due in 5. Values due together keep the order they were pushed in.
TEST_F(StreamsScheduler, DelayKeepsOrderDelaysCompletionAndCountsAsTimers) {
    Subject<int> source(scheduler_);
    std::vector<std::pair<int, std::uint64_t>> got;
    std::uint64_t completed_at = 0;
    Handle h = source.AsStream()
                   .Delay(3 * kFrames)
                   .Subscribe(
                       owner_, [&](int v) { got.emplace_back(v, scheduler_.now().frame); },
                       [&] { completed_at = scheduler_.now().frame; });
    Steps(1);
    source.OnNext(1);
    source.OnNext(2);
    Step();
    source.OnNext(3);
    // The completion waits behind the last value, so the handle stays alive until frame 5 although
    // the source has already ended.
    source.OnCompleted();
    EXPECT_EQ(scheduler_.timers(), 4u) << "three values and the completion are pending";
    EXPECT_TRUE(h.alive());
    Steps(4);
    EXPECT_EQ(got, (std::vector<std::pair<int, std::uint64_t>>{{1, 4}, {2, 4}, {3, 5}}));
    EXPECT_EQ(completed_at, 5u);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(scheduler_.timers(), 0u);
}

// One Lifetime owns seven subscriptions spread over the scheduler and the broker, and ending it
// must clear timers that are still waiting as well as the subscriptions.
TEST_F(StreamsScheduler, LiveCountsFallToZeroWhenOwnersEnd) {
    {
        Lifetime scene;
        scheduler_.EveryUpdate().Subscribe(scene, [] {});
        scheduler_.EveryAfterUpdate().Subscribe(scene, [] {});
        scheduler_.Timer(10).Subscribe(scene, [] {});
        scheduler_.Interval(1).Subscribe(scene, [] {});
        // NextFrame fires in frame 1, after which its value and its completion each wait as a
        // timer. With Timer and Interval that makes the 4 timers below.
        scheduler_.NextFrame().Delay(5).Subscribe(scene, [] {});
        broker_.Receive<int>().Subscribe(scene, [] {});
        broker_.Receive<std::string>().Delay(1).Subscribe(scene, [] {});
        Steps(2);
        // The two per-frame sources, Timer, Interval, and the delayed NextFrame's value and completion.
        EXPECT_EQ(scheduler_.live(), 6u);
        EXPECT_EQ(scheduler_.timers(), 4u);
        EXPECT_EQ(broker_.live(), 2u);
        // Only the string receiver gets this, and its Delay holds the value as a fifth timer. The
        // block ends before it is due, so it is dropped with its owner.
        broker_.Publish(std::string("hint"));
        EXPECT_EQ(scheduler_.timers(), 5u);
    }
    EXPECT_EQ(scheduler_.live(), 0u);
    EXPECT_EQ(scheduler_.timers(), 0u);
    EXPECT_EQ(broker_.live(), 0u);
}

// Three different kinds of source fire in the Update tick of frame 1, and the order among them is
// the order of subscribing, not one set by kind. z follows because AfterUpdate is ticked later in
// the frame.
TEST_F(StreamsScheduler, SubscribersInATickFireInSubscriptionOrder) {
    std::string order;
    scheduler_.Timer(0).Subscribe(owner_, [&] { order += 'a'; });
    scheduler_.EveryUpdate().First().Subscribe(owner_, [&] { order += 'b'; });
    scheduler_.NextFrame().Subscribe(owner_, [&] { order += 'c'; });
    scheduler_.EveryAfterUpdate().First().Subscribe(owner_, [&] { order += 'z'; });
    Step();
    EXPECT_EQ(order, "abcz");
}

}  // namespace
}  // namespace engine
