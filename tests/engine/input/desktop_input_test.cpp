/*
 * Feeds hand-made raw window events to DesktopInput and checks what they turn into: touches,
 * acceleration, the back button and the background state. Events go in through desktop.Handle,
 * then Frame steps the runtime, and only then do the tests read the touches or the log that the
 * fixture's handlers write. The mouse button is finger 0, while a wheel pinch uses fingers 1 and
 * 2. A test keeps one runtime throughout, so keys have to come up and old objects go before the
 * next case starts.
 */
#include "engine/input/desktop_input.h"

#include <algorithm>

#include "engine/input/input_fixture.h"

namespace engine::input::testing {
namespace {

using K = RawInputEvent::Type;

class Desktop : public InputTest {
protected:
    DesktopInput desktop{rt};

    // Leaves the button at the default of RawInputEvent, which the click test below relies on to
    // mean the left one.
    void Send(K kind, glm::vec2 at = {0, 0}, float amount = 0) {
        RawInputEvent e;
        e.type = kind;
        e.position = at;
        e.wheel.y = amount;
        desktop.Handle(e);
    }
    void Key(K kind, const char* key) {
        RawInputEvent e;
        e.type = kind;
        e.key = key;
        desktop.Handle(e);
    }
};

TEST_F(Desktop, WheelStepsArePinchesOfTwoFingers) {
    struct Case {
        float steps;
        float gapChange;
        bool handlesDrag;  // without drags, only the two-finger rule keeps the pinch from clicking
    };
    // A step is worth 60 pixels of gap, with its sign: 2 steps widen it by 120, -1 narrows it by
    // 60.
    for (Case c : {Case{1, 60, true}, Case{-1, -60, true}, Case{2, 120, true}, Case{1, 60, false}}) {
        SCOPED_TRACE(c.steps);
        // Six units make the map 600 pixels wide, x 60 to 660, so there is room on it for both
        // fingers around the cursor at (410, 590).
        Object& map = Box("map", {0, 0}, nullptr, {6, 6});
        Handle<Clicks>(map);
        Handle<Presses>(map);
        if (c.handlesDrag) Handle<Drags>(map);
        glm::vec2 cursor = Px({0.5f, 0.5f});
        Send(K::MouseMove, cursor);
        Send(K::Wheel, cursor, c.steps);

        std::vector<float> gaps;
        int most = 0;
        // Frame 0 runs unconditionally because no touch exists before it; the cap of 40 keeps a
        // pinch that never finishes from hanging the test.
        for (int frame = 0; frame < 40 && (frame == 0 || desktop.pinching() || touches.touchCount()); ++frame) {
            Frame();
            most = std::max(most, touches.touchCount());
            const Touch* a = touches.Find(1);
            const Touch* b = touches.Find(2);
            // The two fingers must appear and vanish in the same frame.
            ASSERT_EQ(!a, !b);
            if (a) {
                EXPECT_FLOAT_EQ((a->position.x + b->position.x) / 2, cursor.x);  // about the cursor
                gaps.push_back(b->position.x - a->position.x);
            }
        }
        EXPECT_EQ(most, 2);
        EXPECT_FALSE(touches.Find(0));
        ASSERT_FALSE(gaps.empty());
        EXPECT_NEAR(gaps.back() - gaps.front(), c.gapChange, 1e-3f);

        Log got = Take();
        auto count = [&](const std::string& s) { return std::count(got.begin(), got.end(), s); };
        // Counted rather than compared as a whole log, since the number of drag events depends on
        // how many frames the pinch takes. Two of each means one for each finger.
        EXPECT_EQ(count("down:map"), 2);
        EXPECT_EQ(count("begin:map"), c.handlesDrag ? 2 : 0);
        EXPECT_GE(count("drag:map"), c.handlesDrag ? 2 : 0);
        EXPECT_EQ(count("end:map"), c.handlesDrag ? 2 : 0);
        EXPECT_EQ(count("up:map"), 2);
        EXPECT_EQ(count("click:map"), 0);
        // Left in place, this map would lie under the next case's cursor and log under the same
        // name.
        map.Destroy();
        Frame();
    }
}

TEST_F(Desktop, TheLeftButtonIsOneFingerThatClicks) {
    Object& item = Box("item", {0, 0});
    Handle<Clicks>(item);
    RawInputEvent right;
    right.type = K::MouseDown;
    right.position = Px({0, 0});
    right.button = 2;
    desktop.Handle(right);
    Frame();
    EXPECT_EQ(touches.touchCount(), 0);
    Send(K::MouseDown, Px({0, 0}));
    Frame();
    ASSERT_EQ(touches.touchCount(), 1);
    EXPECT_EQ(touches.GetTouch(0).id, 0);
    Send(K::MouseUp, Px({0, 0}));
    Frame();
    EXPECT_EQ(Take(), (Log{"click:item"}));
}

TEST_F(Desktop, KeysTiltShakeAndGoBack) {
    Frame();
    EXPECT_EQ(touches.acceleration(), DesktopInput::kResting);

    // Every side can be reached, so a puzzle that wants the phone laid down or turned can be solved by keys.
    struct Side {
        const char* key;
        glm::vec3 held;
    };
    for (const Side& side :
         {Side{"Up", {0, 0, -1}}, Side{"Down", {0, 0, 1}}, Side{"Left", {-1, 0, 0}}, Side{"Right", {1, 0, 0}}}) {
        SCOPED_TRACE(side.key);
        Key(K::KeyDown, side.key);
        Frame();
        const glm::vec3 nudged = touches.acceleration();
        EXPECT_GT(glm::distance(nudged, DesktopInput::kResting), 0.01f);
        EXPECT_LT(glm::distance(nudged, DesktopInput::kResting), 0.1f) << "one frame is only a nudge";
        // Sixty steps of 1/60 make one second, enough for the tilt to reach its end.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_LT(glm::distance(touches.acceleration(), side.held), 1e-5f);
        Key(K::KeyUp, side.key);
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_LT(glm::distance(touches.acceleration(), DesktopInput::kResting), 1e-5f);
    }
    Key(K::KeyDown, "Right");
    Key(K::KeyDown, "Up");
    for (int i = 0; i < 60; ++i) Frame();
    // Simply adding the two sides, (1, 0, 0) and (0, 0, -1), would give a length of about 1.41.
    // Scaled back to 1, x is about 0.71, which clears the 0.5 below.
    EXPECT_NEAR(glm::length(touches.acceleration()), 1.f, 1e-5f) << "a corner is still one g";
    EXPECT_GT(touches.acceleration().x, 0.5f);
    Key(K::KeyUp, "Right");
    Key(K::KeyUp, "Up");
    // The tilt must die away first, because the shake check wants x to end at exactly 0.
    for (int i = 0; i < 60; ++i) Frame();

    // No KeyUp follows, so the shake has to run out by itself while the key is down.
    Key(K::KeyDown, "Space");
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
        Frame();
        xs.push_back(touches.acceleration().x);
    }
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 2.0f);
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), -2.0f);
    EXPECT_EQ(xs.back(), 0);  // over after a third of a second

    Key(K::KeyDown, "Escape");
    Frame();
    EXPECT_TRUE(touches.backHeld());
    Frame();
    EXPECT_TRUE(touches.backHeld()) << "held in every frame until the key comes up";
    Key(K::KeyUp, "Escape");
    Frame();
    EXPECT_FALSE(touches.backHeld());
    Key(K::KeyDown, "Escape");
    Key(K::KeyUp, "Escape");
    Frame();
    EXPECT_TRUE(touches.backHeld()) << "a press within one frame counts for that frame";
    Frame();
    EXPECT_FALSE(touches.backHeld());
}

TEST_F(Desktop, LosingFocusGoesToTheBackgroundAndCancelsTheFinger) {
    Object& item = Box("item", {0, 0});
    Handle<Clicks>(item);
    Handle<Presses>(item);
    Log notes;
    // The callbacks hold notes by reference; owner is declared after it and so is destroyed first.
    Lifetime owner;
    touches.OnBackground([&] { notes.push_back("background"); }, owner);
    touches.OnForeground([&] { notes.push_back("foreground"); }, owner);

    Send(K::MouseDown, Px({0, 0}));
    Frame();
    Send(K::FocusLost);
    // Two causes for one background: the notes must show a single entry, and both causes must be
    // undone before the foreground returns.
    Send(K::Minimised);
    Frame();
    EXPECT_TRUE(touches.inBackground());
    ASSERT_EQ(touches.touchCount(), 1);
    EXPECT_EQ(touches.GetTouch(0).phase, TouchPhase::Canceled);
    Send(K::MouseUp, Px({0, 0}));  // the button comes up elsewhere
    Send(K::FocusGained);
    Frame();
    EXPECT_TRUE(touches.inBackground());  // still minimised
    Send(K::Restored);
    Frame();
    EXPECT_FALSE(touches.inBackground());
    EXPECT_EQ(notes, (Log{"background", "foreground"}));
    // A cancelled finger still gives its up, so a pressed look can be undone, but no click.
    EXPECT_EQ(Take(), (Log{"down:item", "up:item"}));
}

}  // namespace
}  // namespace engine::input::testing
