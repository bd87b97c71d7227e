// What each operator lets through, and when the subscription completes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/streams/frame_fixture.h"
#include "engine/streams/subject.h"

namespace engine {
namespace {

using testing::FrameFixture;
using StreamsBasics = FrameFixture;
using Ints = std::vector<int>;

// One row of the operator table. apply builds the chain under test on top of the bare source,
// expected lists what must come out when 1, 2, 3, 4, 5, 1 go in, and completes tells whether the
// chain ends on those values alone, without the source completing.
struct OperatorCase {
    std::string name;
    std::function<Stream<int>(Stream<int>)> apply;
    Ints expected;
    bool completes;
};

class StreamsOperators : public FrameFixture, public ::testing::WithParamInterface<OperatorCase> {};

// Here the source does complete, so chains of both sorts must end with one completion. Take(2) has
// already completed at the value 2, and the later OnCompleted of the source must not reach the
// callback a second time.
TEST_P(StreamsOperators, PassesExpectedValuesAndCompletion) {
    const auto& c = GetParam();
    Subject<int> source;
    Ints got;
    int completions = 0;
    Handle h = c.apply(source.AsStream())
                   .Subscribe(
                       owner_, [&](int v) { got.push_back(v); }, [&] { ++completions; });
    // The closing 1 tells TakeWhile from Where: it satisfies v < 3 again, so a chain that only
    // filtered would give 1, 2, 1 instead of 1, 2.
    for (int v : {1, 2, 3, 4, 5, 1}) source.OnNext(v);
    source.OnCompleted();
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(completions, 1) << "completion is delivered exactly once";
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(source.observers(), 0u);
}

// The same pushes without OnCompleted, so a dead handle can only come from the operator itself.
// Take(10) sees six values and must still be alive, while Take(2) must be gone.
TEST_P(StreamsOperators, CompletingOperatorsEndBeforeTheSourceDoes) {
    const auto& c = GetParam();
    Subject<int> source;
    Ints got;
    Handle h = c.apply(source.AsStream()).Subscribe(owner_, [&](int v) { got.push_back(v); });
    for (int v : {1, 2, 3, 4, 5, 1}) source.OnNext(v);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(!h.alive(), c.completes);
    EXPECT_EQ(source.observers(), c.completes ? 0u : 1u) << "a completed subscription leaves its source";
}

// The name of a row becomes part of the test name, so it must be unique and made of letters,
// digits or underscores. TakeZero is the row where nothing passes and the chain must complete all
// the same.
INSTANTIATE_TEST_SUITE_P(
    All, StreamsOperators,
    ::testing::Values(
        OperatorCase{"Plain", [](Stream<int> s) { return s; }, {1, 2, 3, 4, 5, 1}, false},
        OperatorCase{
            "Where", [](Stream<int> s) { return s.Where([](int v) { return v % 2 == 1; }); }, {1, 3, 5, 1}, false},
        OperatorCase{"Select",
                     [](Stream<int> s) { return s.Select([](int v) { return v * 10; }); },
                     {10, 20, 30, 40, 50, 10},
                     false},
        OperatorCase{"SelectChangesType",
                     [](Stream<int> s) {
                         // The element type goes from int to string and back. Every input has one
                         // digit, so each string has size 1 and each result is 1 + 100 = 101.
                         return s.Select([](int v) { return std::to_string(v); }).Select([](const std::string& t) {
                             return static_cast<int>(t.size()) + 100;
                         });
                     },
                     {101, 101, 101, 101, 101, 101},
                     false},
        OperatorCase{"Take", [](Stream<int> s) { return s.Take(2); }, {1, 2}, true},
        OperatorCase{"TakeZero", [](Stream<int> s) { return s.Take(0); }, {}, true},
        OperatorCase{"TakeMoreThanComes", [](Stream<int> s) { return s.Take(10); }, {1, 2, 3, 4, 5, 1}, false},
        OperatorCase{"First", [](Stream<int> s) { return s.First(); }, {1}, true},
        OperatorCase{"Skip", [](Stream<int> s) { return s.Skip(4); }, {5, 1}, false},
        OperatorCase{"TakeWhile", [](Stream<int> s) { return s.TakeWhile([](int v) { return v < 3; }); }, {1, 2}, true},
        OperatorCase{
            "WhereThenTake", [](Stream<int> s) { return s.Where([](int v) { return v > 2; }).Take(2); }, {3, 4}, true},
        OperatorCase{"SkipThenFirst", [](Stream<int> s) { return s.Skip(2).First(); }, {3}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(StreamsBasics, TakeUntilStopsAtTheOtherStream) {
    Subject<int> source;
    Subject<Unit> stop;
    Ints got;
    int completions = 0;
    Handle h = source.AsStream()
                   .TakeUntil(stop.AsStream())
                   .Subscribe(
                       owner_, [&](int v) { got.push_back(v); }, [&] { ++completions; });
    source.OnNext(1);
    stop.OnCompleted();  // completing without a value is not a stop
    source.OnNext(2);
    EXPECT_EQ(got, (Ints{1, 2}));
    // The second half uses a stop that does send a value: 3 arrives before it and 4 after it, so
    // only 3 is kept.
    Subject<Unit> stop2;
    Ints got2;
    source.AsStream().TakeUntil(stop2.AsStream()).Subscribe(owner_, [&](int v) { got2.push_back(v); });
    source.OnNext(3);
    stop2.OnNext(Unit{});
    source.OnNext(4);
    // A second stop value must find nobody listening, because ending the chain also drops its
    // subscription to the stop stream.
    stop2.OnNext(Unit{});
    EXPECT_EQ(got2, (Ints{3}));
    EXPECT_EQ(stop2.observers(), 0u);
    // The first chain shares the source but its own stop never sent a value, so it is still
    // running.
    EXPECT_TRUE(h.alive());
    EXPECT_EQ(completions, 0);
}

TEST_F(StreamsBasics, CallbackMayTakeNothing) {
    Subject<int> source;
    int calls = 0;
    source.AsStream().Subscribe(owner_, [&] { ++calls; });
    source.OnNext(7);
    source.OnNext(8);
    EXPECT_EQ(calls, 2);
}

// Push 1 reaches both subscribers and gives 1 and 100, push 2 comes after Dispose and gives only
// 2, and push 3 comes after scoped is destroyed and gives nothing.
TEST_F(StreamsBasics, SubscriptionEndsWithItsOwnerOrHandle) {
    Subject<int> source;
    Ints got;
    {
        Lifetime scoped;
        source.AsStream().Subscribe(scoped, [&](int v) { got.push_back(v); });
        Handle h = source.AsStream().Subscribe(owner_, [&](int v) { got.push_back(v * 100); });
        source.OnNext(1);
        h.Dispose();
        source.OnNext(2);
        EXPECT_EQ(source.observers(), 1u);
    }
    source.OnNext(3);
    EXPECT_EQ(got, (Ints{1, 100, 2}));
    EXPECT_EQ(source.observers(), 0u);

    // Subscribing with an owner that has already ended gives a dead handle and leaves nothing
    // attached to the source.
    Lifetime ended;
    ended.End();
    Handle late = source.AsStream().Subscribe(ended, [&](int v) { got.push_back(v); });
    EXPECT_FALSE(late.alive());
    EXPECT_EQ(source.observers(), 0u);
}

TEST_F(StreamsBasics, SubscribingToACompletedSubjectCompletesAtOnce) {
    Subject<int> source;
    source.OnCompleted();
    int completions = 0;
    Handle h = source.AsStream().Subscribe(
        owner_, [] {}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.alive());
}

// Streams from a subject without a scheduler cannot use the time operators; they say so at once.
TEST_F(StreamsBasics, TimeOperatorsNeedAScheduler) {
    // The throw comes from calling the operator; no Subscribe is needed to provoke it.
    Subject<int> plain;
    EXPECT_THROW(plain.AsStream().Delay(1), UsageError);
    EXPECT_THROW(plain.AsStream().ObserveOnMainThread(), UsageError);
    // The scheduler given to the subject is carried through Where, so Delay further down the chain
    // can still use it.
    Subject<int> timed(scheduler_);
    EXPECT_NO_THROW(timed.AsStream().Where([](int) { return true; }).Delay(1));
}

}  // namespace
}  // namespace engine
