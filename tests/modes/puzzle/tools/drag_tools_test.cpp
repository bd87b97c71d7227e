// The drag tools played by touches on small fixture scenes: a handle on a path, a glide inside an area, a
// rub, a dial, keys that spring back and a plug for its socket.
#include <gtest/gtest.h>

#include <cmath>

#include "modes/puzzle/tools/drag_in_way.h"
#include "modes/puzzle/tools/drag_limited.h"
#include "modes/puzzle/tools/drag_rub.h"
#include "modes/puzzle/tools/drag_to_rotate.h"
#include "modes/puzzle/tools/item_drag_and_auto_back.h"
#include "modes/puzzle/tools/pointer_space.h"
#include "modes/puzzle/tools/single_drag_and_auto_back.h"
#include "tool_scene.h"

namespace modes::TovikToolScripts {
namespace {

using testing::ToolScene;

void ExpectNear(glm::vec2 a, glm::vec2 b, float within, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, within) << what;
    EXPECT_NEAR(a.y, b.y, within) << what;
}

// ---- a handle on a path

TEST(DragInWayTest, FollowingRuleTable) {
    const std::vector<glm::vec2> way = {{0, 0}, {4, 0}, {4, 4}};
    struct Case {
        float node;
        glm::vec2 pointer, handle;
        float after;
    };
    const Case cases[] = {
        {0.5f, {3, 0}, {2, 0}, 0.5f + 0.5f},      // ahead along the segment: speed 30 x 1/60 of the segment
        {0.5f, {1.5f, 0}, {2, 0}, 0.5f - 0.25f},  // behind: back, half as fast for half a unit's pull
        {0.5f, {2, 3}, {2, 0}, 0.5f},             // across the segment: no move
        {0.5f, {9, 0}, {2, 0}, 0.5f + 0.5f},      // the pull counts at most one unit
        {1.25f, {4, 4}, {4, 1}, 1.25f + 0.5f},    // on the second segment
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FollowWay(way, c.node, c.pointer, c.handle, 30, 1.f / 60), c.after, 1e-5f) << c.node;
    ExpectNear(WayPosition(way, 1.5f), {4, 2}, 1e-5f);
    ExpectNear(WayPosition(way, WayEnd(3)), {4, 3.996f}, 1e-4f);
}

// An L of two segments: along the floor, then up the wall. The handle starts at the first corner.
constexpr const char* kZip = R"(
name: scene
children:
  - {name: p0, at: [-2, -2]}
  - {name: p1, at: [2, -2]}
  - {name: p2, at: [2, 2]}
  - name: puller
    at: [-2, -2]
    BoxCollider2D: {size: [0.8, 0.8]}
    DragInWay:
      handle: .
      wayPoint: [../p0, ../p1, ../p2]
      handleSpeed: 2
      autoBackSpeed: 2
      StartDrag: [{call: "../tally:Tally.Hit"}]
      AtStartPoint: [../atStart:Tally.Hit]
      AtEndPoint: [../atEnd:Tally.Hit]
      EndDrag: [../up:Tally.Hit]
      OnStartBack: [../back:Tally.Hit]
      OnEndBack: [../home:Tally.Hit]
  - {name: tally, Tally: {label: press}}
  - {name: atStart, Tally: {label: start}}
  - {name: atEnd, Tally: {label: end}}
  - {name: up, Tally: {label: up}}
  - {name: back, Tally: {label: back}}
  - {name: home, Tally: {label: home}}
)";

TEST(DragInWayTest, HeldAlongThePathItReachesTheEndOnceAndLetsGoThere) {
    ToolScene s;
    s.Place(kZip);
    auto& tool = s.Get<DragInWay>("puller");
    tool.isMissHandleWhenArriveEndPoint = true;
    s.driver().Down(0, s.Screen({-2, -2}));
    s.driver().Frames(1);
    EXPECT_EQ(s.Take(), "press start");
    // The finger runs ahead along the floor, round the corner and up the wall, waiting at each turn.
    s.driver().Move(0, s.Screen({2.5f, -2}));
    s.driver().Wait(3);
    EXPECT_GT(tool.currentNode(), 1) << "round the corner";
    s.driver().Move(0, s.Screen({2, 2.5f}));
    s.driver().Wait(3);
    EXPECT_EQ(s.Take(), "end") << "the end is reported once";
    EXPECT_FLOAT_EQ(tool.currentNode(), WayEnd(3));
    const glm::vec2 at = s.Find("puller").WorldPosition();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_GT(at.y, 1.9f);
    // Having let go at the end, it stays there whatever the finger does until it is pressed again.
    s.driver().Move(0, s.Screen({-2, -2}));
    s.driver().Wait(1);
    ExpectNear(s.Find("puller").WorldPosition(), at, 1e-5f);
    s.driver().Up(0);
    s.driver().Frames(1);
    EXPECT_EQ(s.Take(), "up");
}

TEST(DragInWayTest, PulledAcrossItStaysAndPulledBackItReturns) {
    ToolScene s;
    s.Place(kZip);
    auto& tool = s.Get<DragInWay>("puller");
    s.driver().Down(0, s.Screen({-2, -2}));
    s.driver().Frames(1);
    s.driver().Move(0, s.Screen({0, -2}));
    s.driver().Wait(1.5);
    const float midway = tool.currentNode();
    EXPECT_GT(midway, 0.3f);
    s.driver().Move(0, s.Screen(s.Find("puller").WorldPosition() + glm::vec2(0, 3)));
    s.driver().Wait(1);
    EXPECT_NEAR(tool.currentNode(), midway, 1e-4f) << "a pull straight across the floor does nothing";
    s.driver().Move(0, s.Screen({-3, -2}));
    s.driver().Wait(3);
    EXPECT_FLOAT_EQ(tool.currentNode(), 0) << "pulled back to the start, and no further";
    ExpectNear(s.Find("puller").WorldPosition(), {-2, -2}, 1e-4f);
    s.driver().Up(0);
    s.driver().Frames(1);
}

/// The zip with more fields for its tool (YAML lines at the tool's indent).
std::string Zip(const std::string& fields) {
    std::string yaml = kZip;
    return yaml.insert(yaml.find("      handleSpeed: 2\n"), fields);
}

TEST(DragInWayTest, ReleasedItSlidesBackUnlessAtTheEnd) {
    struct Case {
        const char* fields;
        bool slidesBack;
    };
    const Case cases[] = {
        {"      StartPoint: 0.25\n", true},
        {"      StartPoint: 1\n", false},  // starts at the end, which counts as the end
        {"      StartPoint: 1\n      AutoBackWhenArriveEndPoint: true\n", true},
    };
    const std::vector<glm::vec2> way = {{-2, -2}, {2, -2}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        ToolScene s;
        s.Place(Zip(std::string(c.fields) + "      isAutoBack: true\n"));
        auto& tool = s.Get<DragInWay>("puller");
        // A level authors the handle where its StartPoint puts it.
        const glm::vec2 start = WayPosition(way, tool.currentNode());
        s.Find("puller").SetWorldPosition(start);
        s.Take();
        s.driver().Tap(s.Screen(start));
        s.driver().Wait(3);
        const std::string log = s.Take();
        EXPECT_EQ(log.find("back") != std::string::npos, c.slidesBack) << log;
        if (!c.slidesBack) {
            EXPECT_FLOAT_EQ(tool.currentNode(), WayEnd(3));
            continue;
        }
        EXPECT_NE(log.find("home"), std::string::npos) << log;
        EXPECT_FLOAT_EQ(tool.currentNode(), 0);
        ExpectNear(s.Find("puller").WorldPosition(), way[0], 1e-4f);
    }
}

// ---- a glide inside an area

constexpr const char* kLid = R"(
name: scene
children:
  - name: lid
    BoxCollider2D: {size: [1, 1]}
    DragLimited: {ItemMoveSpeed: 6, LimitedRectArea: ../table, ActiveNodeControllerCheck: true}
    DistanceCheck: {rectTrans: ., targetRectTrans: ../aside, maxRedius: 0.3}
    NodeController: {ExecuteQueueIndex: 1}
    EventCallbackAction: {callbacks: [../tally:Tally.Hit]}
  - name: table
    rect: {size: [4, 4]}
  - {name: aside, at: [1.5, 0]}
  - {name: tally, Tally: {label: placed}}
)";

TEST(DragLimitedTest, GlidesAfterTheFingerKeepingItsGripAndStopsOutsideTheArea) {
    ToolScene s;
    s.Place(kLid);
    // Taken hold of off its centre; the lid comes along so that the same point stays under the finger.
    s.Swipe(s.Screen({0.3f, 0}), s.Screen({1.3f, 0.5f}), 4, false);
    s.driver().Wait(1);
    ExpectNear(s.Find("lid").WorldPosition(), {1, 0.5f}, 0.1f);
    // Out of the table: it stops following for the rest of this drag.
    s.driver().Move(0, s.Screen({2.5f, -1}));
    s.driver().Frames(1);
    const glm::vec2 stopped = s.Find("lid").WorldPosition();
    s.driver().Move(0, s.Screen({0, -1}));
    s.driver().Wait(1);
    ExpectNear(s.Find("lid").WorldPosition(), stopped, 1e-5f);
    s.driver().Up(0);
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "") << "dropped away from the place: the node is not complete";

    // The next drag follows again; dropped beside the pot, the node completes.
    s.Swipe(s.ScreenOf("lid"), s.Screen({1.5f, 0}), 6, false);
    s.driver().Wait(1.5);
    s.driver().Up(0);
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "placed");
}

TEST(DragLimitedTest, AQuickCatchUpNeverFliesPastTheFinger) {
    ToolScene s;
    s.Place(kLid);
    s.Get<DragLimited>("lid").ItemMoveSpeed = 90;
    s.Swipe(s.Screen({0, 0}), s.Screen({1, 0}), 1, false);
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        s.driver().Frames(1);
        furthest = std::max(furthest, s.Find("lid").WorldPosition().x);
    }
    EXPECT_LE(furthest, 1.0001f);
    EXPECT_NEAR(s.Find("lid").WorldPosition().x, 1, kGlideSettled);
    s.driver().Up(0);
    s.driver().Frames(1);
}

// ---- a rub

constexpr const char* kFrost = R"(
name: scene
children:
  - name: frost
    BoxCollider2D: {size: [4, 4]}
    DragRub: {rubItem: ., MainDistance: 500, ShowSpeed: 1, RubFinishedAction: [../done:Tally.Hit], OnRubbing: [../rub:Tally.Hit]}
  - {name: done, Tally: {label: clean}}
  - {name: rub, Tally: {label: rub}}
)";

TEST(DragRubTest, RubsAddUpOverDragsTheSameOnEveryScreen) {
    for (glm::ivec2 screen : {glm::ivec2{720, 1280}, glm::ivec2{1080, 2340}}) {
        SCOPED_TRACE(screen.x);
        ToolScene s(screen);
        s.Place(kFrost);
        // Each stroke is 2 units, about 200 authored pixels once the drag has begun.
        for (int stroke = 0; stroke < 2; ++stroke) s.Swipe(s.Screen({-1, 0}), s.Screen({1, 0}));
        EXPECT_GT(s.Count("rub"), 0);
        EXPECT_EQ(s.Count("clean"), 0);
        EXPECT_GT(s.Get<DragRub>("frost").curDistance(), 350);
        s.Swipe(s.Screen({-1, 0}), s.Screen({1, 0}));
        EXPECT_EQ(s.Count("clean"), 1);
        EXPECT_FALSE(TakesHits(s.Find("frost"))) << "a clean window takes no more rubbing";
    }
}

// ---- a dial

constexpr const char* kDial = R"(
name: scene
children:
  - name: dial
    DragToRotate: {rotateTarget: wheel, drageArea: wheel, rotateEvent: [../turns:Tally.Value]}
    children:
      - name: wheel
        BoxCollider2D: {size: [2, 2]}
  - {name: turns, Tally: {label: turn}}
)";

/// Drags the finger around the origin at radius 0.8, from `from` to `to` degrees (counter-clockwise when
/// to > from), in steps of `step` degrees.
void Circle(ToolScene& s, float from, float to, float step) {
    auto at = [&](float degrees) {
        const float r = glm::radians(degrees);
        return s.Screen(glm::vec2(std::cos(r), std::sin(r)) * 0.8f);
    };
    s.driver().Down(0, at(from));
    s.driver().Frames(1);
    const int steps = static_cast<int>(std::round(std::abs(to - from) / step));
    for (int i = 1; i <= steps; ++i) {
        s.driver().Move(0, at(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
        s.driver().Frames(1);
    }
    s.driver().Up(0);
    s.driver().Frames(1);
}

float Sum(const std::vector<std::string>& log, std::size_t& count) {
    float sum = 0;
    count = 0;
    for (const auto& line : log) {
        sum += std::stof(line.substr(line.find(':') + 1));
        ++count;
    }
    return sum;
}

TEST(DragToRotateTest, TheWheelTurnsWithTheFingerFromTheSecondDragOn) {
    ToolScene s;
    s.Place(kDial);
    Circle(s, 0, 90, 10);  // nine moves; the first only takes the finger's place
    std::size_t events = 0;
    const float reported = Sum(s.log, events);
    EXPECT_EQ(events, 8u);
    EXPECT_NEAR(reported, -80, 1) << "counter-clockwise reports negative";
    EXPECT_NEAR(s.Find("wheel").local().rotation, -reported, 3) << "the wheel turns along with the finger";
}

TEST(DragToRotateTest, CrossingTheLeftOfTheDialReportsSmallSteps) {
    ToolScene s;
    s.Place(kDial);
    Circle(s, 150, 210, 5);
    std::size_t events = 0;
    for (const auto& line : s.log) EXPECT_LT(std::abs(std::stof(line.substr(line.find(':') + 1))), 10) << line;
    const float sum = Sum(s.log, events);
    EXPECT_GE(events, 9u);
    EXPECT_NEAR(sum, -5.f * static_cast<float>(events), 0.5f);
    EXPECT_NEAR(TurnBetween(179, -179), 2, 1e-4f);
    EXPECT_NEAR(TurnBetween(-179, 179), -2, 1e-4f);
    EXPECT_NEAR(TurnBetween(10, 190), 180, 1e-4f);
}

// ---- keys that spring back

constexpr const char* kKeys = R"(
name: scene
children:
  - name: room
    rect: {size: [7, 9]}
  - {name: lock, at: [1, 1]}
  - name: keys
    ItemDragAndAutoBack: {DragArea: ../room, DragPosiOffset: 0.3, Items: [gold, iron]}
    children:
      - name: gold
        at: [-1, -2]
        BoxCollider2D: {size: [0.8, 0.4]}
        DistanceCheck: {rectTrans: ., targetRectTrans: ../../lock, maxRedius: 0.2}
        NodeController: {ExecuteQueueIndex: 1}
        EventCallbackAction: {callbacks: [../../opened:Tally.Hit]}
      - name: iron
        at: [1, -2]
        BoxCollider2D: {size: [0.8, 0.4]}
  - {name: opened, Tally: {label: opened}}
)";

TEST(ItemDragAndAutoBackTest, ADroppedKeyIsJudgedWhereItLayAndSpringsBackUntouchable) {
    ToolScene s;
    s.Place(kKeys);
    auto& tool = s.Get<ItemDragAndAutoBack>("keys");
    int begun = 0, ended = 0;
    tool.OnBeginDragAction = [&] { ++begun; };
    tool.OnEndDragAction = [&] { ++ended; };
    // Carried 0.3 above the finger, onto the lock.
    s.Swipe(s.Screen({-1, -2}), s.Screen({1, 0.7f}), 8, false);
    ExpectNear(s.Find("gold").WorldPosition(), {1, 1}, 1e-3f);
    EXPECT_EQ(tool.CurrentObj(), &s.Find("gold"));
    s.driver().Up(0);
    s.driver().Frames(1);
    EXPECT_FALSE(TakesHits(s.Find("gold"))) << "no touches while it springs back";
    s.driver().Wait(ItemDragAndAutoBack::kBackSeconds + 0.1);
    ExpectNear(s.Find("gold").WorldPosition(), {-1, -2}, 1e-5f);
    EXPECT_TRUE(TakesHits(s.Find("gold")));
    EXPECT_EQ(s.Take(), "opened");
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tool.CurrentObj(), nullptr);

    // The other key on the lock: it has no node, nothing opens; it springs home all the same.
    s.Swipe(s.Screen({1, -2}), s.Screen({1, 0.7f}));
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Take(), "");
    ExpectNear(s.Find("iron").WorldPosition(), {1, -2}, 1e-5f);
}

// ---- a plug for its socket

constexpr const char* kPlug = R"(
name: scene
children:
  - {name: socket, at: [1, 1]}
  - name: plug
    at: [-2, -2]
    BoxCollider2D: {size: [0.6, 0.6]}
    SingleDragAndAutoBack:
      dragRectTrans: .
      targetRectTrans: ../socket
      targetCheckRedius: 0.5
      isAutoBack: true
      startEvent: [../start:Tally.Hit]
      arriveEvent: [../arrive:Tally.Hit]
      backEvent: [../back:Tally.Hit]
  - {name: start, Tally: {label: start}}
  - {name: arrive, Tally: {label: arrive}}
  - {name: back, Tally: {label: back}}
)";

TEST(SingleDragAndAutoBackTest, OnTheTargetItStaysElsewhereItGoesHome) {
    struct Case {
        glm::vec2 dropAt;
        bool settle, backAnyway;
        const char* log;
        glm::vec2 endsAt;
    };
    const Case cases[] = {
        {{1.3f, 1.2f}, false, false, "start arrive", {1.3f, 1.2f}},
        {{1.3f, 1.2f}, true, false, "start arrive", {1, 1}},  // settles on the socket
        {{1.3f, 1.2f}, false, true, "start arrive back", {-2, -2}},
        {{0, -2}, false, false, "start back", {-2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        ToolScene s;
        s.Place(kPlug);
        auto& tool = s.Get<SingleDragAndAutoBack>("plug");
        tool.autoMoveToArriveTarget = c.settle;
        tool.isAutoBackWhenArriveCurrectTarget = c.backAnyway;
        s.Swipe(s.Screen({-2, -2}), s.Screen(c.dropAt));
        s.driver().Wait(0.5);
        EXPECT_EQ(s.Take(), c.log);
        ExpectNear(s.Find("plug").WorldPosition(), c.endsAt, 1e-3f);
        EXPECT_TRUE(TakesHits(s.Find("plug")));
    }
}

}  // namespace
}  // namespace modes::TovikToolScripts
