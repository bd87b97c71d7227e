// The pointer forwarder and the swipe-to-cut tool, played by touches on small fixture scenes.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "modes/puzzle/tools/cut_item.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"
#include "tool_scene.h"

namespace modes::TovikToolScripts {
namespace {

using testing::ToolScene;

TEST(EventTriggerListenerTest, ForwardsEachEventToItsSlotUntilTheOwnerEnds) {
    ToolScene s;
    engine::Object& box = s.Place(R"(
name: box
BoxCollider2D: {size: [2, 2]}
)");
    auto& listener = EventTriggerListener::Get(box);
    EXPECT_EQ(&EventTriggerListener::Get(box), &listener) << "one listener per object";
    std::string seen;
    auto owner = std::make_unique<engine::Lifetime>();
    auto note = [&](const char* what) { return [&seen, what](engine::input::PointerEvent&) { seen += what; }; };
    listener.onDown.Add(note("d"), *owner);
    listener.onDown.Add(note("D"), *owner);  // a second handler on a slot runs after the first
    listener.onUp.Add(note("u"), *owner);
    listener.onClick.Add(note("c"), *owner);
    listener.onBeginDrag.Add(note("b"), *owner);
    listener.onDrag.Add(note("m"), *owner);
    listener.onEndDrag.Add(note("e"), *owner);

    s.driver().Tap(s.Screen({0, 0}));
    EXPECT_EQ(seen, "dDuc");
    seen.clear();
    s.Swipe(s.Screen({0, 0}), s.Screen({0.6f, 0}), 3);
    EXPECT_EQ(seen, "dDbmmmue") << "a drag does not click";

    owner.reset();
    seen.clear();
    s.driver().Tap(s.Screen({0, 0}));
    EXPECT_EQ(seen, "") << "handlers end with the lifetime they were added with";
}

// A rope 2 units tall and 0.6 wide at the origin: swipes across it, measured in its own units.
constexpr const char* kRope = R"(
name: scene
children:
  - name: rope
    BoxCollider2D: {size: [0.6, 2]}
    CutItem: {CutRectTrans: ., TriggerDistance: 1, CutAction: [../tally:Tally.Hit]}
  - name: tally
    Tally: {label: cut}
)";

TEST(CutItemTest, OnlyALongMostlyLevelSwipeCuts) {
    struct Case {
        glm::vec2 from, to;
        bool cuts;
    };
    const Case cases[] = {
        {{-0.2f, 0}, {1.2f, 0.2f}, true},     // left to right, slightly rising
        {{0.2f, 0.5f}, {-1.2f, 0.5f}, true},  // right to left
        {{0, 0.8f}, {0.2f, -0.8f}, false},    // down the rope
        {{-0.2f, 0}, {0.5f, 0}, false},       // too short
        {{-0.2f, 0}, {1.0f, 1.0f}, false},    // 40 degrees: too steep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Tally::Fixed(c.to.x) + "," + testing::Tally::Fixed(c.to.y));
        ToolScene s;
        s.Place(kRope);
        s.Swipe(s.Screen(c.from), s.Screen(c.to));
        EXPECT_EQ(s.Take(), c.cuts ? "cut" : "");
        EXPECT_EQ(TakesHits(s.Find("rope")), !c.cuts) << "a cut rope takes no more touches";
    }
}

TEST(CutItemTest, CutsAgainOnlyWhenRepeating) {
    for (bool repeat : {false, true}) {
        ToolScene s;
        s.Place(kRope);
        s.Get<CutItem>("rope").IsRepeatTrigger = repeat;
        for (int i = 0; i < 2; ++i) s.Swipe(s.Screen({-0.2f, 0}), s.Screen({1.2f, 0}));
        EXPECT_EQ(s.Take(), repeat ? "cut cut" : "cut");
    }
}

TEST(CutItemTest, SwipeRuleTable) {
    EXPECT_TRUE(IsCut({0, 0}, {-2, 1}, 2));     // cos 0.89
    EXPECT_FALSE(IsCut({0, 0}, {2, 1.6f}, 2));  // cos 0.78
    EXPECT_FALSE(IsCut({0, 0}, {0, 0}, 0)) << "no swipe at all never cuts";
}

}  // namespace
}  // namespace modes::TovikToolScripts
