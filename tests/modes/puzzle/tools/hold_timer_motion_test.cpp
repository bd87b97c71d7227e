// The hold, timer, motion and check tools: held by one or two fingers, tilted, counted and wandering, on
// small fixture scenes; their rules as tables.
#include <gtest/gtest.h>

#include "modes/puzzle/tools/distance_check.h"
#include "modes/puzzle/tools/gravity_induction.h"
#include "modes/puzzle/tools/handled_time_check.h"
#include "modes/puzzle/tools/hold_check.h"
#include "modes/puzzle/tools/random_move.h"
#include "modes/puzzle/tools/time_counter.h"
#include "tool_scene.h"

namespace modes::TovikToolScripts {
namespace {

using testing::ToolScene;
using State = GravityInduction::MobileFacingState;

// ---- checks

TEST(DistanceCheckTest, WindowsAndRingTable) {
    // With a window flag set, a row can pass even though its distance is outside the ring: {-1.5,
    // 9} lies over 9 units away, yet its x size of 1.5 falls within 1..2. The ring decides when
    // both flags are clear.
    struct Case {
        bool checkX, checkY;
        glm::vec2 offset;
        bool holds;
    };
    // x window 1..2, y window 0..0.5, ring 0.5..1.
    const Case cases[] = {
        {true, true, {0, 0.3f}, true},  // only the y window holds: either one is enough
        {true, true, {3, 3}, false},
        {true, false, {-1.5f, 9}, true},  // the x window alone decides, by the size of the offset
        {true, false, {0, 0.3f}, false},
        {false, true, {9, -0.4f}, true},
        {false, false, {0.6f, 0.6f}, true},  // 0.85 from the target: in the ring
        {false, false, {0.1f, 0}, false},    // too close for the ring
    };
    for (const Case& c : cases) {
        // A bare check outside any scene is enough here, because Holds takes the offset directly
        // and needs no objects to measure between.
        DistanceCheck check;
        check.checkX = c.checkX;
        check.checkY = c.checkY;
        check.minDistanceX = 1, check.maxDistanceX = 2;
        check.minDistanceY = 0, check.maxDistanceY = 0.5f;
        check.minRedius = 0.5f, check.maxRedius = 1;
        EXPECT_EQ(check.Holds(c.offset), c.holds) << c.checkX << c.checkY << " " << c.offset.x << "," << c.offset.y;
    }
    // Check, unlike Holds, has to find the offset itself. With no objects assigned it must answer
    // false rather than pass by default.
    DistanceCheck orphan;
    EXPECT_FALSE(orphan.Check()) << "nothing to measure fails";
}

// Both pads ask the same node on press, so whichever finger lands second completes it and the
// order doesn't matter. Only the left pad logs its release.
constexpr const char* kGate = R"(
name: scene
children:
  - name: left
    at: [-1.5, 0]
    BoxCollider2D: {size: [1, 1]}
    HoldAction: {HoldDown: ["../both:NodeController.CheckCompletion"], HoldUp: [../up:Tally.Hit]}
  - name: right
    at: [1.5, 0]
    BoxCollider2D: {size: [1, 1]}
    HoldAction: {HoldDown: ["../both:NodeController.CheckCompletion"]}
  - name: both
    HoldCheck: {CheckList: [../left, ../right]}
    NodeController: {ExecuteQueueIndex: 1}
    EventCallbackAction: {callbacks: [../open:Tally.Hit]}
  - {name: open, Tally: {label: open}}
  - {name: up, Tally: {label: up}}
)";

TEST(HoldCheckTest, TwoFingersHoldingBothOpenTheGate) {
    ToolScene s;
    s.Place(kGate);
    // Finger 0 stays down until its Up below. The second press needs its own finger number, so
    // that both holds overlap.
    s.driver().Down(0, s.Screen({-1.5f, 0}));
    s.driver().Wait(0.5);
    EXPECT_TRUE(s.Get<HoldAction>("left").flag);
    EXPECT_EQ(s.Take(), "") << "one hand is not enough";
    s.driver().Down(1, s.Screen({1.5f, 0}));
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "open");
    s.driver().Up(0);
    s.driver().Frames(1);
    EXPECT_FALSE(s.Get<HoldAction>("left").flag);
    EXPECT_EQ(s.Take(), "up");
    // The right pad is still held here and the left is not. This mixed state fails both ways
    // round, since the plain check wants every hold down and the inverse wants every hold up.
    auto& check = s.Get<HoldCheck>("both");
    EXPECT_FALSE(check.Check());
    check.IsInverse = true;
    EXPECT_FALSE(check.Check()) << "inverse: one is still held";
    s.driver().Up(1);
    s.driver().Frames(1);
    EXPECT_TRUE(check.Check()) << "inverse: every hold released";
    check.CheckList.clear();
    check.IsInverse = false;
    EXPECT_TRUE(check.Check()) << "nothing to hold passes";
}

// ---- tilt

TEST(GravityInductionTest, FacingTable) {
    struct Case {
        glm::vec3 a;
        float c;
        State state;
    };
    // Rows are an acceleration, a margin and the expected facing. The order of the tests shows in
    // {-0.9, -0.7, 0}: both x and y pass 0.6, and the upright state wins over the turn. In {0.4,
    // -0.4, 0.4} no axis reaches 0.6, so the result is Null. With margin 0, y alone decides, and y
    // = 0 counts as down.
    const Case cases[] = {
        {{0, -1, 0}, 0.6f, State::StandHomeDown},
        {{0, 1, 0}, 0.6f, State::StandHomeUp},
        {{0, 0, -1}, 0.6f, State::LyDownFacingSky},
        {{0, 0.2f, 0.9f}, 0.6f, State::LyDownFacingGround},
        {{-0.9f, -0.3f, 0}, 0.6f, State::LyDownFacingSkyTurnLeft},
        {{0.9f, -0.3f, 0.1f}, 0.6f, State::LyDownFacingSkyTurnRight},
        {{-0.9f, -0.7f, 0}, 0.6f, State::StandHomeDown},  // the first that holds wins
        {{0.4f, -0.4f, 0.4f}, 0.6f, State::Null},
        {{0.9f, 0, 0}, 0, State::StandHomeDown},  // with no margin, always up or down
        {{0, 0.01f, 0}, 0, State::StandHomeUp},
    };
    for (const Case& c : cases) EXPECT_EQ(GravityInduction::FacingOf(c.a, c.c), c.state) << c.a.x << c.a.y << c.a.z;
}

// Both nodes read the same tilt but wait for different states, so each turn of the phone should
// log exactly one of the two labels.
constexpr const char* kTipOver = R"(
name: scene
children:
  - name: tip
    GravityInduction: {checkAngle: 0.6, NC: ., targetState: LyDownFacingSkyTurnLeft}
    NodeController: {ExecuteQueueIndex: 1}
    EventCallbackAction: {callbacks: [../tally:Tally.Hit]}
  - name: upright
    GravityInduction: {checkAngle: 0.6, NC: ., targetState: StandHomeDown}
    NodeController: {ExecuteQueueIndex: 2}
    EventCallbackAction: {callbacks: [../rest:Tally.Hit]}
  - {name: tally, Tally: {label: tipped}}
  - {name: rest, Tally: {label: upright}}
)";

TEST(GravityInductionTest, TurningThePhoneIntoItsStateAsksTheNodeOnceEachTime) {
    ToolScene s;
    s.Place(kTipOver);
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "upright") << "a phone already held that way counts on the first frame";
    // The second round shows that leaving the state arms the question again. Waiting a full second
    // in the state shows that it isn't asked on every frame.
    for (int turn = 0; turn < 2; ++turn) {
        s.driver().Tilt({-0.9f, -0.3f, 0});
        s.driver().Wait(1);
        EXPECT_EQ(s.Get<GravityInduction>("tip").state, State::LyDownFacingSkyTurnLeft);
        EXPECT_EQ(s.Take(), "tipped") << "held there, it asks once";
        s.driver().Tilt({0, -1, 0});
        s.driver().Wait(0.5);
        EXPECT_EQ(s.Take(), "upright");
    }
}

// ---- holding

constexpr const char* kBellows = R"(
name: scene
children:
  - name: bellows
    BoxCollider2D: {size: [1, 1]}
    HandledTimeCheck:
      TimeCount: 1
      OnTimeOver: [../over:Tally.Hit]
      OnHandleRelease: [../release:Tally.Value]
  - {name: over, Tally: {label: over}}
  - {name: release, Tally: {label: released}}
)";

TEST(HandledTimeCheckTest, ShortHoldsReportTheirShareLongOnesGoOver) {
    struct Case {
        double hold;
        bool once;
        int overs;  // at least this many
        bool exactly;
    };
    // TimeCount is 1, so 0.5 releases at half share with no over, and 1.5 runs half a second past
    // the time. At 60 frames a second that is about 30 overs without ActiveOnce; 20 is a loose
    // lower bound.
    const Case cases[] = {{0.5, false, 0, true}, {1.5, true, 1, true}, {1.5, false, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Tally::Fixed(static_cast<float>(c.hold)) + (c.once ? " once" : ""));
        ToolScene s;
        s.Place(kBellows);
        auto& tool = s.Get<HandledTimeCheck>("bellows");
        tool.ActiveOnce = c.once;
        // Progress runs from 0 to 1, so -1 can only remain if the holding event never fired.
        float lastProgress = -1;
        tool.OnHoldingEvent.Add([&](float p) { lastProgress = p; });
        s.driver().Down(0, s.Screen({0, 0}));
        s.driver().Wait(c.hold);
        s.driver().Up(0);
        s.driver().Frames(1);
        const int overs = s.Count("over");
        if (c.exactly)
            EXPECT_EQ(overs, c.overs);
        else
            EXPECT_GE(overs, c.overs) << "without ActiveOnce every frame past the time goes over";
        // The release must be the last entry, after any overs from the same hold.
        const std::string release = s.log.back();
        if (c.hold < 1) {
            EXPECT_NEAR(lastProgress, 0.5f, 0.03f);
            EXPECT_TRUE(release.starts_with("released:0.5")) << release;
        } else {
            // Progress is capped: 1.5 seconds held of 1 reports 1, not 1.5, both while holding and
            // on release.
            EXPECT_EQ(lastProgress, 1);
            EXPECT_EQ(release, "released:1.00");
        }
        EXPECT_EQ(tool.time(), 0) << "a new hold starts from nothing";
    }
    // A zero wait must not turn into a division by zero.
    EXPECT_EQ(HoldProgress(3, 0), 1) << "no time to wait: done at once";
}

// ---- counting

constexpr const char* kKettle = R"(
name: scene
children:
  - name: kettle
    TimeCounter:
      CountTime: 0.5
      OnStart: [../start:Tally.Hit]
      OnStop: [../stop:Tally.Value]
      OnTimeOver: [../over:Tally.Hit]
  - {name: start, Tally: {label: start}}
  - {name: stop, Tally: {label: stop}}
  - {name: over, Tally: {label: over}}
)";

TEST(TimeCounterTest, CountsUpOnceAtATimeAndStopsOnlyWhatRuns) {
    ToolScene s;
    s.Place(kKettle);
    auto& kettle = s.Get<TimeCounter>("kettle");
    int counted = 0;
    kettle.OnCounting.Add([&](float) { ++counted; });
    kettle.StopCount();
    EXPECT_EQ(s.Take(), "") << "nothing to stop";
    kettle.StartCount();
    s.driver().Wait(0.25);
    // If this call restarted the count, a second start would be logged and the half second would
    // begin again from 0.25.
    kettle.StartCount();  // while counting: ignored
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "start over");
    // Frame steps needn't land on 0.5, so the time has to be clamped to the count for this exact
    // comparison to hold.
    EXPECT_EQ(kettle.currentTime(), 0.5f) << "over exactly at the count";
    // Half a second at 60 frames a second is 30 counting events, with one frame of slack.
    EXPECT_GE(counted, 29);
    EXPECT_FALSE(kettle.counting());

    kettle.StartCount();
    s.driver().Wait(0.2);
    kettle.StopCount();
    const std::string log = s.Take();
    EXPECT_TRUE(log.starts_with("start stop:0.2")) << log;
    kettle.RestartCount();
    EXPECT_EQ(s.Take(), "start") << "restart with no count running is a start";
    s.driver().Wait(0.2);
    kettle.RestartCount();
    EXPECT_TRUE(s.Take().starts_with("stop:0.2"));

    // A count that starts itself again when it is over keeps going.
    kettle.StopCount();
    // StartCount is ignored while counting, so this works only if the counter has already stopped
    // when it raises OnTimeOver.
    kettle.OnTimeOver.Add([&] { kettle.StartCount(); });
    // Discards what the restart and stop above logged, so that the count below sees this run
    // alone.
    s.Take();
    kettle.StartCount();
    // 1.6 seconds holds three counts of 0.5 and ends 0.1 into the fourth, which leaves room for
    // frames lost at each restart.
    s.driver().Wait(1.6);
    EXPECT_EQ(s.Count("over"), 3);
}

// ---- wandering

TEST(RandomMoveTest, EdgeAndBounceTable) {
    // Given as lower corner and size, so it spans x -1.5..1.5 and y -1..1.
    const engine::Rect area{{-1.5f, -1}, {3, 2}};
    struct Case {
        glm::vec2 p, kept;
        RandomMove::CollidEdge edge;
        glm::vec2 bounce;  // of a mover going (0.6, 0.8)
    };
    using E = RandomMove::CollidEdge;
    // A point past two edges is clamped on both axes and reports the corner: {5, 5} becomes {1.5,
    // 1} with upRight. Bounce flips x for a side edge, y for up or down, and both for a corner.
    const Case cases[] = {
        {{0, 0}, {0, 0}, E::unkown, {0.6f, 0.8f}},       {{0, 3}, {0, 1}, E::up, {0.6f, -0.8f}},
        {{2, 0}, {1.5f, 0}, E::right, {-0.6f, 0.8f}},    {{-2, -3}, {-1.5f, -1}, E::downLeft, {-0.6f, -0.8f}},
        {{5, 5}, {1.5f, 1}, E::upRight, {-0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        // KeepInside moves the point in place, so it works on a copy of the constant row.
        glm::vec2 p = c.p;
        EXPECT_EQ(RandomMove::KeepInside(p, area), c.edge) << c.p.x << "," << c.p.y;
        EXPECT_EQ(p, c.kept);
        const glm::vec2 b = RandomMove::Bounce({0.6f, 0.8f}, c.edge);
        EXPECT_NEAR(b.x, c.bounce.x, 1e-6f);
        EXPECT_NEAR(b.y, c.bounce.y, 1e-6f);
    }
}

// The bowl is centred on (0, 1), so it covers x -1.5..1.5 and y 0..2. The fish begins well
// outside, past the upper right corner.
constexpr const char* kBowl = R"(
name: scene
children:
  - name: bowl
    rect: {at: [0, 1], size: [3, 2]}
  - name: fish
    at: [5, 5]
    RandomMove: {moveArea: ../bowl, moveSpeed: 3, minChangeDirDelay: 0.2, maxChangeDirDelay: 0.6, changingDirSpeed: 2}
)";

TEST(RandomMoveTest, StartsOnTheNearestEdgesThenWandersInsideTheArea) {
    ToolScene s;
    s.Place(kBowl);
    auto& fish = s.Get<RandomMove>("fish");
    fish.StartMove();
    // Checked before any frame runs, because StartMove itself must bring the fish to the edge and
    // record which one it met.
    EXPECT_EQ(fish.collidState, RandomMove::CollidEdge::upRight);
    EXPECT_EQ(s.Find("fish").WorldPosition(), glm::vec2(1.5f, 2)) << "on the corner, and not moved on yet";
    // The bounds start inverted, beyond anything the fish can reach, so the first frame sets both.
    glm::vec2 lo{9, 9}, hi{-9, -9};
    for (int i = 0; i < 600; ++i) {
        s.driver().Frames(1);
        const glm::vec2 p = s.Find("fish").WorldPosition();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        // Between frames it may step past an edge; the next frame puts it back.
        ASSERT_GE(p.x, -1.5f - 0.06f);
        // At speed 3 one frame of 1/60 second covers 0.05 units, so 0.06 allows a single step past
        // an edge but not two.
        ASSERT_LE(p.x, 1.5f + 0.06f);
        ASSERT_GE(p.y, 0 - 0.06f);
        ASSERT_LE(p.y, 2 + 0.06f);
    }
    // The bowl is 3 wide, so the fish must cover more than half of it; one stuck at its starting
    // corner would pass the bounds above but fail here.
    EXPECT_GT(hi.x - lo.x, 1.5f) << "it gets about";
    fish.StopMove();
    const glm::vec2 stopped = s.Find("fish").WorldPosition();
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Find("fish").WorldPosition(), stopped);
}

}  // namespace
}  // namespace modes::TovikToolScripts
