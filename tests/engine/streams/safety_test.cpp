// What callbacks may do to the subscriptions around them, for each kind of source; and how failures and
// other threads are handled.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/streams/frame_fixture.h"
#include "engine/streams/subject.h"

namespace engine {
namespace {

using testing::FrameFixture;

// The message sent through the broker. n numbers the messages where a test checks their order;
// elsewhere the default is enough.
struct Ping {
    int n = 0;
};

/// A source under test: its stream and a way to push one value through it.
struct SourceKind {
    std::string name;
    // Both functions get the fixture and the subject and use whichever the source needs. The
    // stream is reduced to Unit so that one test body can serve every kind.
    std::function<Stream<Unit>(FrameFixture&, Subject<Unit>&)> stream;
    std::function<void(FrameFixture&, Subject<Unit>&)> push;
};

/// What the first subscriber does on its first call.
enum class Act { Nothing, DisposeSelf, DisposeLater, EndOwnOwner, EndLaterOwner, SubscribeNew, Throw, DeleteOwner };

// Pairs an act with the call counts it must lead to, whatever the source kind.
struct SafetyCase {
    std::string name;
    Act act;
    std::array<int, 4> calls;  ///< calls of subscribers a, b, c and the one a may add, over two pushes
};

class StreamsCallbackSafety : public FrameFixture,
                              public ::testing::WithParamInterface<std::tuple<SourceKind, SafetyCase>> {};

/// An object that owns its subscriptions, as a scene object would.
struct Thing {
    Lifetime lifetime;
    int calls = 0;
};

// Subscribers a, b and c join in that order, a acts during its first call, and a second push shows
// whether the effect lasts. The same counts must hold for a subject, the broker and the scheduler
// sources.
TEST_P(StreamsCallbackSafety, OthersRunAndNothingIsCalledAfterItEnds) {
    const auto& [kind, c] = GetParam();
    Subject<Unit> subject;
    auto stream = kind.stream(*this, subject);
    // Held by pointer so that a callback can destroy one owner while the others stay in place.
    std::array<std::unique_ptr<Thing>, 4> things;
    for (auto& t : things) t = std::make_unique<Thing>();
    std::array<int, 4> calls{};
    std::array<Handle, 4> handles;
    bool acted = false;

    // i is captured by value because the parameter is gone by the time the subscriber runs; calls
    // is shared by reference.
    auto count = [&](int i) { return [&calls, i] { ++calls[i]; }; };
    handles[0] = stream.Subscribe(
        things[0]->lifetime,
        [&, self = things[0].get()] {
            // Counted before acting, so a call that goes on to throw or end its own subscription
            // still shows up as 1.
            ++calls[0];
            // exchange returns the old flag: false on the first call, which acts, and true on
            // later ones, which return here. Without it SubscribeNew would subscribe again on the
            // second push.
            if (std::exchange(acted, true)) return;
            switch (c.act) {
                case Act::Nothing:
                    break;
                case Act::DisposeSelf:
                    handles[0].Dispose();
                    break;
                case Act::DisposeLater:
                    // c comes after a in the same push, so disposing it here must keep it at 0
                    // calls, not 1.
                    handles[2].Dispose();
                    break;
                case Act::EndOwnOwner:
                    self->lifetime.End();
                    break;
                case Act::EndLaterOwner:
                    things[2]->lifetime.End();
                    break;
                case Act::SubscribeNew:
                    // The newcomer is not called by the push that is under way, only by the next
                    // one, hence 1 call over two pushes.
                    handles[3] = stream.Subscribe(things[3]->lifetime, count(3));
                    break;
                case Act::Throw:
                    // The exception must not reach the code that pushes. It is logged and ends a,
                    // so a stops at 1 while b and c still get both pushes.
                    throw std::runtime_error("boom");
                case Act::DeleteOwner:
                    // Destroys the owner, and with it the Lifetime, while the callback it owns is
                    // still running. self dangles from here on, so nothing after this line may use
                    // it.
                    things[0].reset();
                    break;
            }
        },
        "scene/a");
    handles[1] = stream.Subscribe(things[1]->lifetime, count(1), "scene/b");
    handles[2] = stream.Subscribe(things[2]->lifetime, count(2), "scene/c");

    kind.push(*this, subject);
    kind.push(*this, subject);
    EXPECT_EQ(calls, c.calls);

    auto errors = log::TakeErrors();
    if (c.act == Act::Throw) {
        ASSERT_EQ(errors.size(), 1u);
        // The label given to Subscribe and the text of the exception must both be in the log
        // entry, so that a failure can be traced to its subscriber.
        EXPECT_NE(errors[0].find("scene/a"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
    } else {
        EXPECT_TRUE(errors.empty());
    }
    // After DeleteOwner the first pointer is null, hence the check.
    for (auto& t : things)
        if (t) t->lifetime.End();
    // One sum covers the three kinds of source: the ones a case does not use stay at 0, so any
    // subscription left behind shows up.
    EXPECT_EQ(subject.observers() + broker_.live() + scheduler_.live(), 0u);
}

const SourceKind kSubject{"Subject", [](FrameFixture&, Subject<Unit>& s) { return s.AsStream(); },
                          [](FrameFixture&, Subject<Unit>& s) { s.OnNext(Unit{}); }};

// Each entry maps its own value type to Unit. The scheduler sources cannot be pushed by hand, so
// their push runs one frame; the Interval has a period of one frame and so ticks once per Step.
std::vector<SourceKind> Kinds() {
    return {kSubject,
            {"Broker",
             [](FrameFixture& f, Subject<Unit>&) {
                 return f.broker().Receive<Ping>().Select([](const Ping&) { return Unit{}; });
             },
             [](FrameFixture& f, Subject<Unit>&) { f.broker().Publish(Ping{}); }},
            {"EveryUpdate",
             [](FrameFixture& f, Subject<Unit>&) {
                 return f.scheduler().EveryUpdate().Select([](const FrameTime&) { return Unit{}; });
             },
             [](FrameFixture& f, Subject<Unit>&) { f.Step(); }},
            {"Interval",
             [](FrameFixture& f, Subject<Unit>&) {
                 return f.scheduler().Interval(1.0 / 60).Select([](std::int64_t) { return Unit{}; });
             },
             [](FrameFixture& f, Subject<Unit>&) { f.Step(); }}};
}

// Combine runs each of the 4 kinds with each of the 8 cases, 32 tests in all, with names such as
// Broker_DisposeSelf.
INSTANTIATE_TEST_SUITE_P(
    All, StreamsCallbackSafety,
    ::testing::Combine(::testing::ValuesIn(Kinds()),
                       ::testing::Values(SafetyCase{"Nothing", Act::Nothing, {2, 2, 2, 0}},
                                         SafetyCase{"DisposeSelf", Act::DisposeSelf, {1, 2, 2, 0}},
                                         SafetyCase{"DisposeLater", Act::DisposeLater, {2, 2, 0, 0}},
                                         SafetyCase{"EndOwnOwner", Act::EndOwnOwner, {1, 2, 2, 0}},
                                         SafetyCase{"EndLaterOwner", Act::EndLaterOwner, {2, 2, 0, 0}},
                                         SafetyCase{"SubscribeNew", Act::SubscribeNew, {2, 2, 2, 1}},
                                         SafetyCase{"Throw", Act::Throw, {1, 2, 2, 0}},
                                         SafetyCase{"DeleteOwner", Act::DeleteOwner, {1, 2, 2, 0}})),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name; });

using StreamsSafety = FrameFixture;

// The inner push runs to its end before the outer one goes on: a1 pushes 2, which gives a2 and b2,
// and then the outer push reaches b with 1. Later subscribers can therefore see the newer value
// first.
TEST_F(StreamsSafety, PushingFromInsideACallbackDeliversNestedInOrder) {
    Subject<int> subject;
    std::vector<std::string> seen;
    subject.AsStream().Subscribe(owner_, [&](int v) {
        seen.push_back("a" + std::to_string(v));
        // The check for 1 stops the recursion, since the nested call arrives with 2.
        if (v == 1) subject.OnNext(2);
    });
    subject.AsStream().Subscribe(owner_, [&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

// The first subscriber frees the subject in the middle of OnNext. The push must not depend on the
// subject after that, yet it still owes the second subscriber its call.
TEST_F(StreamsSafety, ASubjectMayBeDestroyedByItsOwnSubscriber) {
    auto subject = std::make_unique<Subject<int>>();
    int later = 0;
    subject->AsStream().Subscribe(owner_, [&] { subject.reset(); });
    subject->AsStream().Subscribe(owner_, [&] { ++later; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(later, 1) << "a push in progress finishes";
}

// Failures in an operator's function or in onCompleted are caught like those in onNext.
TEST_F(StreamsSafety, FailuresAnywhereInTheChainAreLabelledAndEndOnlyThatSubscription) {
    Subject<int> subject;
    int ok = 0;
    // The filter throws on 4, which ends this subscription, so 5 never reaches it and no second
    // error is logged.
    subject.AsStream()
        .Where([](int v) -> bool { throw std::runtime_error("bad filter " + std::to_string(v)); })
        .Subscribe(
            owner_, [] {}, "ui/filter");
    // First passes 4 and then completes, and the failure comes from that completion callback.
    subject.AsStream().First().Subscribe(
        owner_, [] {}, [] { throw std::logic_error("bad completion"); }, "ui/done");
    // Subscribed after both failing chains, so its two calls show that their failures did not cut
    // the push short. It is also the one observer left at the end.
    subject.AsStream().Subscribe(owner_, [&] { ++ok; });
    subject.OnNext(4);
    subject.OnNext(5);
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(subject.observers(), 1u);
    auto errors = log::TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ui/filter"), std::string::npos);
    EXPECT_NE(errors[0].find("bad filter 4"), std::string::npos);
    EXPECT_NE(errors[1].find("ui/done"), std::string::npos);
    EXPECT_NE(errors[1].find("bad completion"), std::string::npos);
}

/// An owner type from elsewhere: found through LifetimeOf and LabelOf.
struct Widget {
    Lifetime lifetime;
    std::string path;
};
// This overload is declared after the included headers, so a template there can find it only by
// argument-dependent lookup; it has to stay in the namespace of Widget.
Lifetime& LifetimeOf(Widget& w) {
    return w.lifetime;
}
// Supplies the label when Subscribe is given none.
const std::string& LabelOf(const Widget& w) {
    return w.path;
}

// Push 1 calls both subscribers, and the first one throws. Widget is then destroyed at the end of
// the block and takes its Lifetime along, so push 2 adds nothing and calls stays at 2.
TEST_F(StreamsSafety, OwnersFromOtherModulesBindAndLabel) {
    Subject<int> subject;
    int calls = 0;
    {
        Widget w{{}, "menu/start_button"};
        subject.AsStream().Subscribe(w, [&](int) {
            ++calls;
            throw std::runtime_error("oops");
        });
        subject.AsStream().Subscribe(
            w, [&] { ++calls; }, "explicit/label");
        EXPECT_EQ(subject.observers(), 2u);
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(calls, 2);
    auto errors = log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("menu/start_button"), std::string::npos) << errors[0];
}

TEST_F(StreamsSafety, WorkerPublishesArriveOnTheMainThreadAtTheNextDrainInOrder) {
    std::vector<int> plain, observed;
    std::vector<std::thread::id> threads;
    broker_.Receive<Ping>().Subscribe(owner_, [&](const Ping& p) {
        plain.push_back(p.n);
        threads.push_back(std::this_thread::get_id());
    });
    // Both receivers get all three messages in the same Step, so ObserveOnMainThread adds no
    // further frame of delay here.
    broker_.Receive<Ping>().ObserveOnMainThread().Subscribe(owner_, [&](const Ping& p) {
        observed.push_back(p.n);
        threads.push_back(std::this_thread::get_id());
    });
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) broker_.Publish(Ping{i});
    });
    // Joining first means that all three messages have been published before the checks, and that
    // the vectors are not read while the worker runs.
    worker.join();
    EXPECT_TRUE(plain.empty());
    EXPECT_TRUE(observed.empty());
    Step();
    EXPECT_EQ(plain, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(observed, (std::vector<int>{1, 2, 3}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// With a scheduler the value is queued for the main thread; without one there is no queue to use,
// and OnNext throws in the calling thread.
TEST_F(StreamsSafety, SubjectsWithoutASchedulerRefuseOtherThreads) {
    Subject<int> plain;
    Subject<int> timed(scheduler_);
    int got = 0;
    timed.AsStream().Subscribe(owner_, [&](int v) { got += v; });
    bool refused = false;
    std::thread worker([&] {
        // Caught inside the worker because an exception that leaves a thread function terminates
        // the program.
        try {
            plain.OnNext(1);
        } catch (const UsageError&) {
            refused = true;
        }
        timed.OnNext(5);
    });
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_EQ(got, 0);
    // The queue is drained directly, without a frame, which is enough to deliver the 5.
    queue_.Drain();
    EXPECT_EQ(got, 5);
}

// The first drain runs a and b and leaves c, posted by a, for the second. A task that posts again
// therefore cannot keep a drain going for ever.
TEST_F(StreamsSafety, QueuePostsFromADrainRunAtTheNextDrain) {
    std::string order;
    queue_.Post([&] {
        order += 'a';
        queue_.Post([&] { order += 'c'; });
    });
    queue_.Post([&] {
        order += 'b';
        // The failure is logged by the drain and costs only this task: c is still pending
        // afterwards.
        throw std::runtime_error("task failed");
    });
    queue_.Drain();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(queue_.pending(), 1u);
    queue_.Drain();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(log::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
