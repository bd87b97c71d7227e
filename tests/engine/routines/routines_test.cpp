// Routines: when awaits resume (counted in frames), nesting, owners ending and failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/routines/routine_runner.h"
#include "engine/streams/frame_fixture.h"
#include "engine/streams/subject.h"

namespace engine {
namespace {

using testing::FrameFixture;
using Log = std::vector<std::string>;

/// Counts its destruction, to see that a stopped routine's frame really is destroyed.
struct Guard {
    // Points at a counter in the test body, so that counter must outlive the routine's frame; the
    // destructor writes through it without a check.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

/// Something from another module that can be awaited.
struct Flag {
    // A test changes this after the await has begun and the routine still notices, so the await
    // has to look at this very object through done() and not at a copy.
    bool set = false;
    bool done() const { return set; }
};

// One way of waiting, paired with the frame in which it should let the routine go on.
struct AwaitCase {
    std::string name;
    // Both flags come by reference because the routine reads and writes them later, after Start
    // has returned; start_returned tells a resume inside Start from one in a later frame.
    std::function<Routine(FrameFixture&, const bool& start_returned, std::uint64_t& resumed)> routine;
    std::uint64_t expected;  ///< the frame in which the await resumed (0: at once, inside Start)
};

// The fixture supplies the scheduler, the runner and an owner, and the parameter supplies the
// await under test, so each await goes through the same body.
class RoutinesAwaitTiming : public FrameFixture, public ::testing::WithParamInterface<AwaitCase> {};

// Started between frames 2 and 3.
TEST_P(RoutinesAwaitTiming, ResumesInTheExpectedFrame) {
    // Two frames have passed before the start, so the expected numbers are counted from 2:
    // NextFrame gives 3, and six frames of waiting give 8.
    Steps(2);
    // No case expects 99, so a routine that is not resumed at all fails here instead of passing
    // for one that resumed at once with 0.
    std::uint64_t resumed = 99;
    bool start_returned = false;
    runner_.Start(owner_, GetParam().routine(*this, start_returned, resumed), "test");
    start_returned = true;
    // More frames than any case needs (the last resumes in frame 8), so afterwards no routine may
    // be left alive.
    Steps(20);
    EXPECT_EQ(resumed, GetParam().expected);
    EXPECT_EQ(runner_.live(), 0u);
}

/// A routine that awaits make(fixture), then notes the frame (0 if it went on inside Start).
template <class MakeAwait>
auto After(MakeAwait make) {
    // The captured make lives in the closure and not in the coroutine's frame. The closure is kept
    // in the test parameter, which lasts for the whole test, so make(f) is still valid when the
    // body runs.
    return [make](FrameFixture& f, const bool& start_returned, std::uint64_t& resumed) -> Routine {
        co_await make(f);
        // Inside Start the flag is still false and 0 is noted, though the scheduler's frame is
        // already 2; without the flag, an await that goes on at once could not be told from one
        // that resumed in the frame of the start.
        resumed = start_returned ? f.scheduler().now().frame : 0;
    };
}

// Waits start at frame 2: the timer of 4/60 s gives 2 + 4 = 6 and Seconds(6.0 / 60) gives 2 + 6 =
// 8. The frame conditions name absolute frames, so 5 and 6 stay the same wherever the start falls.
// Conditions that already hold, and a wait of zero seconds, expect 0.
INSTANTIATE_TEST_SUITE_P(
    All, RoutinesAwaitTiming,
    ::testing::Values(
        AwaitCase{"NextFrame", After([](FrameFixture&) { return NextFrame(); }), 3},
        AwaitCase{"SecondsZeroContinues", After([](FrameFixture&) { return Seconds(0); }), 0},
        AwaitCase{"SecondsSixFrames", After([](FrameFixture&) { return Seconds(6.0 / 60); }), 8},
        AwaitCase{"RealSecondsSixFrames", After([](FrameFixture&) { return RealSeconds(6.0 / 60); }), 8},
        AwaitCase{"UntilTrueContinues", After([](FrameFixture&) { return Until([] { return true; }); }), 0},
        AwaitCase{"UntilFrameFive",
                  After([](FrameFixture& f) { return Until([&f] { return f.scheduler().now().frame >= 5; }); }), 5},
        AwaitCase{"WhileFalseContinues", After([](FrameFixture&) { return While([] { return false; }); }), 0},
        AwaitCase{"WhileBeforeFrameSix",
                  After([](FrameFixture& f) { return While([&f] { return f.scheduler().now().frame < 6; }); }), 6},
        AwaitCase{"StreamValue", After([](FrameFixture& f) { return f.scheduler().Timer(4.0 / 60); }), 6},
        AwaitCase{"NextOfStream", After([](FrameFixture& f) { return Next(f.scheduler().EveryUpdate()); }), 3}),
    [](const auto& info) { return info.param.name; });

using Routines = FrameFixture;

// The log takes "start" inside Start, "frame" on the first step and "end" on the second. The third
// step has nothing left to resume and must add nothing.
TEST_F(Routines, StartRunsUpToTheFirstAwaitThenOneStepPerTick) {
    Log log;
    // The log is a parameter and not a capture: a coroutine's frame keeps its parameters, whereas
    // captures stay behind in the lambda object.
    auto script = [](Log& log) -> Routine {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await NextFrame();
        log.push_back("end");
    };
    runner_.Start(owner_, script(log));
    EXPECT_EQ(log, (Log{"start"}));
    EXPECT_EQ(runner_.live(), 1u);
    Step();
    EXPECT_EQ(log, (Log{"start", "frame"}));
    Step();
    Step();
    EXPECT_EQ(log, (Log{"start", "frame", "end"}));
    EXPECT_EQ(runner_.live(), 0u);
}

// Each await listens from the moment the routine reaches it, so what a subject sent earlier is
// lost. The values here are chosen to fall before, during and between the awaits.
TEST_F(Routines, PollableAndStreamValuesAreAwaited) {
    Subject<int> clicks;
    Flag loaded;
    Log log;
    auto script = [](Subject<int>& clicks, Flag& loaded, Log& log) -> Routine {
        co_await loaded;
        log.push_back("loaded");
        // Takes the 2, the first value sent after "loaded" was logged. The 3 that follows at once
        // must not replace it.
        int a = co_await Next(clicks.AsStream());
        // Neither 3 nor 5 passes the filter (v > 10), so this waits on until 12 arrives.
        int b = co_await clicks.AsStream().Where([](int v) { return v > 10; }).First();
        log.push_back(std::to_string(a) + "," + std::to_string(b));
    };
    runner_.Start(owner_, script(clicks, loaded, log));
    Steps(3);
    EXPECT_TRUE(log.empty());
    loaded.set = true;
    clicks.OnNext(1);  // not yet awaited: missed
    Step();
    EXPECT_EQ(log, (Log{"loaded"}));
    clicks.OnNext(2);
    clicks.OnNext(3);
    Step();
    clicks.OnNext(5);
    // The 5 was filtered out, so the routine is still subscribed, and just once: the subscription
    // of the first await is gone.
    EXPECT_EQ(clicks.observers(), 1u);
    clicks.OnNext(12);
    Step();
    EXPECT_EQ(log, (Log{"loaded", "2,12"}));
    // A finished await must leave no subscription behind in the subject.
    EXPECT_EQ(clicks.observers(), 0u);
}

// Start enters the first child at once. Step one finishes it and enters the second child; step two
// makes that one throw, the parent catches it and enters the third; step three makes the third
// throw with nothing to catch it, which ends the parent.
TEST_F(Routines, NestedRoutinesRunInOrderAndPassFailuresUp) {
    Log log;
    auto child = [](Log& log, bool fail) -> Routine {
        log.push_back("child");
        co_await NextFrame();
        if (fail) throw std::runtime_error("child failed");
        log.push_back("child done");
    };
    // The child lambda is a capture, so the parent lambda itself has to stay alive while its
    // routine runs; here both are locals that outlast the steps.
    auto parent = [child](Log& log) -> Routine {
        co_await child(log, false);
        log.push_back("after child");
        try {
            co_await child(log, true);
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        // No try around this one, so the exception leaves the parent as well and reaches the
        // runner.
        co_await child(log, true);
        log.push_back("unreachable");
    };
    runner_.Start(owner_, parent(log), "menu/intro");
    Steps(5);
    EXPECT_EQ(log, (Log{"child", "child done", "after child", "child", "caught child failed", "child"}));
    EXPECT_EQ(runner_.live(), 0u);
    auto errors = log::TakeErrors();
    // Three children ran and two threw, but the caught failure is not reported. The one error
    // carries the name given to Start along with the exception's text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("menu/intro"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("child failed"), std::string::npos) << errors[0];
}

TEST_F(Routines, AFailureEndsOnlyThatRoutine) {
    int others = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad");
    };
    auto counting = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    runner_.Start(owner_, failing(), "a");
    runner_.Start(owner_, counting(others), "b");
    Steps(3);
    // Once inside Start and once in each of the three steps, including the step in which the other
    // routine threw.
    EXPECT_EQ(others, 4);
    EXPECT_EQ(runner_.live(), 1u);
    EXPECT_EQ(log::TakeErrors().size(), 1u);
}

/// How the owner ends, and from where.
enum class End { OwnerFromOutside, HandleFromOutside, OwnerFromOwnBody, OwnerFromChildBody, StreamCompletes };

// Runs one script for each way of ending, and tells from the guards how many frames were entered
// and then destroyed.
class RoutinesStop : public FrameFixture, public ::testing::WithParamInterface<End> {};

TEST_P(RoutinesStop, FrameIsDestroyedAndNeverResumed) {
    const End how = GetParam();
    int destroyed = 0;
    Log log;
    // Sends no value in any case; it is completed in the StreamCompletes case, where the routine
    // waiting for a value can then not go on.
    Subject<Unit> never;
    auto child = [](Lifetime& owner, End how, int& destroyed, Log& log) -> Routine {
        Guard g{&destroyed};
        co_await NextFrame();
        // The child is running at this point, and a coroutine's frame may be destroyed only while
        // it is suspended. So the body goes on to its next co_await, where child and parent both
        // end.
        if (how == End::OwnerFromChildBody) owner.End();
        log.push_back("child after end");
        co_await NextFrame();
        log.push_back("child resumed");
    };
    auto script = [child](Lifetime& owner, End how, int& destroyed, Log& log, Subject<Unit>& s) -> Routine {
        Guard g{&destroyed};
        co_await NextFrame();
        // As in the child, the body runs on after this call. The next co_await is where it stops,
        // so the child awaited there is not entered and its guard is not made.
        if (how == End::OwnerFromOwnBody) owner.End();
        log.push_back("after end");
        if (how == End::StreamCompletes) co_await s.AsStream();
        co_await child(owner, how, destroyed, log);
        log.push_back("resumed");
    };
    // A local owner, not the fixture's, since some cases end it from inside the routine through
    // the reference they are given.
    Lifetime owner;
    Handle h = runner_.Start(owner, script(owner, how, destroyed, log, never));
    // Takes the script past its first await. Then it waits in the child, or on the stream for
    // StreamCompletes, or has stopped for OwnerFromOwnBody; the endings from outside below
    // therefore hit two nested frames.
    Step();
    if (how == End::OwnerFromOutside) owner.End();
    if (how == End::HandleFromOutside) h.Dispose();
    if (how == End::StreamCompletes) never.OnCompleted();
    // Gives the child the step it needs to end the owner itself, and leaves further steps in which
    // a wrongly kept frame would resume and write to the log.
    Steps(4);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(runner_.live(), 0u);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "resumed") == log.end());
    EXPECT_TRUE(std::find(log.begin(), log.end(), "child resumed") == log.end());
    // The child is entered unless the routine stopped before awaiting it.
    const int entered = how == End::OwnerFromOwnBody || how == End::StreamCompletes ? 1 : 2;
    EXPECT_EQ(destroyed, entered) << "every frame that was entered is destroyed";
    // Being stopped is not a failure and must not be logged as one, whichever way it came about.
    EXPECT_TRUE(log::TakeErrors().empty());
}

// Gives each case a readable test name; GoogleTest takes only letters, digits and underscores
// there. A new End value needs its own case here.
std::string EndName(const ::testing::TestParamInfo<End>& info) {
    switch (info.param) {
        case End::OwnerFromOutside:
            return "OwnerFromOutside";
        case End::HandleFromOutside:
            return "HandleFromOutside";
        case End::OwnerFromOwnBody:
            return "OwnerFromOwnBody";
        case End::OwnerFromChildBody:
            return "OwnerFromChildBody";
        case End::StreamCompletes:
            return "StreamCompletes";
    }
    return "?";
}

INSTANTIATE_TEST_SUITE_P(All, RoutinesStop,
                         ::testing::Values(End::OwnerFromOutside, End::HandleFromOutside, End::OwnerFromOwnBody,
                                           End::OwnerFromChildBody, End::StreamCompletes),
                         EndName);

// On a live owner the part before the first await runs inside Start. Here not even that may run,
// and the handle comes back already dead.
TEST_F(Routines, StartingOnAnEndedOwnerRunsNothing) {
    Lifetime ended;
    ended.End();
    int ran = 0, destroyed = 0;
    auto script = [](int& ran, int& destroyed) -> Routine {
        Guard g{&destroyed};
        ++ran;
        co_return;
    };
    Handle h = runner_.Start(ended, script(ran, destroyed));
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(runner_.live(), 0u);
}

TEST_F(Routines, TheRunnerStopsWhatIsLeftWhenItGoes) {
    int destroyed = 0;
    // Declared outside the block so that it can still be asked after the runner has been
    // destroyed.
    Handle h;
    {
        RoutineRunner runner;
        auto script = [](int& destroyed) -> Routine {
            Guard g{&destroyed};
            // Far longer than the test runs, so the routine is certainly still waiting when the
            // runner goes and its destructor has to destroy the frame.
            co_await Seconds(100);
        };
        h = runner.Start(owner_, script(destroyed));
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.alive());
    owner_.End();  // its binding outlived the runner
}

}  // namespace
}  // namespace engine
