#include "engine/input/event_dispatcher.h"

#include "engine/input/input_fixture.h"

namespace engine::input::testing {
namespace {

using Dispatch = InputTest;

TEST_F(Dispatch, ClickOrDragByTheThreshold) {
    struct Case {
        const char* what;
        bool handlesDrag;
        glm::vec2 move;
        Log expected;
    };
    const Case cases[] = {
        {"still", true, {0, 0}, {"click:item"}},
        {"within the threshold", true, {6, 6}, {"click:item"}},
        {"past it: a drag, no click", true, {0, 11}, {"begin:item", "drag:item", "end:item"}},
        {"past it with nobody to drag: still a click", false, {0, 30}, {"click:item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& item = Box("item", {0, 0});
        Handle<Clicks>(item);
        if (c.handlesDrag) Handle<Drags>(item);
        Tap(Px({0, 0}), c.move);
        EXPECT_EQ(Take(), c.expected);
        item.Destroy();
        Frame();
    }
}

TEST(DispatchThreshold, ScalesWithTheScreen) {
    Runtime rt({.screen = {1440, 2560}});
    EXPECT_FLOAT_EQ(EventDispatcher::Of(rt).dragThreshold(), 20);
    rt.SetScreen({720, 1280});
    EXPECT_FLOAT_EQ(EventDispatcher::Of(rt).dragThreshold(), 10);
}

TEST_F(Dispatch, EventsRiseToTheFirstAncestorWithAHandler) {
    Object& panel = Box("panel", {0, 0}, nullptr, {4, 4});
    Handle<Clicks>(panel);
    Handle<Presses>(panel);
    Object& icon = Box("icon", {1, 1}, &panel);
    Object& button = Box("button", {-1, -1}, &panel);
    Handle<Clicks>(button);

    Object* hit = nullptr;
    Object* pressTarget = nullptr;
    struct Spy : Presses {
        Object** hit;
        Object** press;
        void OnPointerDown(PointerEvent& e) override {
            *hit = e.hit;
            *press = e.pressTarget;
            Presses::OnPointerDown(e);
        }
    };
    panel.Get<Presses>()->Destroy();
    auto& spy = panel.Add<Spy>();
    spy.log = &log;
    spy.hit = &hit;
    spy.press = &pressTarget;

    Tap(Px({1, 1}));  // the icon has no handlers: the panel takes it all
    EXPECT_EQ(Take(), (Log{"down:panel", "up:panel", "click:panel"}));
    EXPECT_EQ(hit, &icon);
    EXPECT_EQ(pressTarget, &panel);

    Tap(Px({-1, -1}));  // the button's own click handler stops the click there; down and up still rise
    EXPECT_EQ(Take(), (Log{"down:panel", "up:panel", "click:button"}));

    events.SetDragThreshold(1000.0f);
    Tap(Px({1, 1}), Px({-1, -1}) - Px({1, 1}));  // released over another click handler: no click
    EXPECT_EQ(Take(), (Log{"down:panel", "up:panel"}));
}

TEST_F(Dispatch, TwoFingersNeverClick) {
    Object& a = Box("a", {-2, 0});
    Object& b = Box("b", {2, 0});
    Handle<Clicks>(a);
    Handle<Clicks>(b);
    Handle<Presses>(b);

    touches.InjectDown(0, Px({-2, 0}));
    Frame();
    touches.InjectDown(1, Px({2, 0}));
    Frame();
    touches.InjectUp(1, Px({2, 0}));
    Frame();
    touches.InjectUp(0, Px({-2, 0}));  // lifts alone, but was part of the two-finger touch
    Frame();
    EXPECT_EQ(Take(), (Log{"down:b", "up:b"}));

    touches.InjectDown(0, Px({-2, 0}));  // both down in one frame
    touches.InjectDown(1, Px({2, 0}));
    Frame();
    touches.InjectUp(0, Px({-2, 0}));
    touches.InjectUp(1, Px({2, 0}));
    Frame();
    EXPECT_EQ(Take(), (Log{"down:b", "up:b"}));

    Tap(Px({-2, 0}));  // a single finger afterwards clicks again
    EXPECT_EQ(Take(), (Log{"click:a"}));
}

// A handler that does something drastic to its object while the finger is still down.
struct Wrecker : Presses, PointerClickHandler {
    int action = 0;
    void OnPointerDown(PointerEvent& e) override {
        Presses::OnPointerDown(e);
        if (action == 0) object().Destroy();
        if (action == 1) object().SetActive(false);
        if (action == 2) Destroy();
        if (action == 3) object().parent()->Destroy();
    }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
};

TEST_F(Dispatch, HandlersMayDestroyOrDeactivateWhatWasPressed) {
    const char* actions[] = {"destroy the object", "deactivate it", "destroy the handler", "destroy the parent"};
    for (int action = 0; action < 4; ++action) {
        SCOPED_TRACE(actions[action]);
        Ref<Object> holder = rt.root().CreateChild("holder");
        Object& target = Box("target", {0, 0}, holder.get());
        Handle<Drags>(target);
        Handle<Hovers>(target);
        auto& w = target.Add<Wrecker>();
        w.log = &log;
        w.action = action;
        touches.InjectDown(0, Px({0, 0}));
        Frame();
        touches.InjectMove(0, Px({0, 0}) + glm::vec2{40, 0});
        Frame();
        touches.InjectUp(0, Px({0, 0}) + glm::vec2{40, 0});
        Frame();
        Log got = Take();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0], "enter:target");
        EXPECT_EQ(got[1], "down:target");
        // After the down nothing reaches the target's handlers, except the drag of a target that lives on
        // without the wrecker.
        Log rest(got.begin() + 2, got.end());
        if (action == 2)
            EXPECT_EQ(rest, (Log{"begin:target", "drag:target", "end:target", "exit:target"}));
        else
            EXPECT_EQ(rest, Log{});
        if (holder) holder->Destroy();
        Frame();
    }
}

TEST_F(Dispatch, EnterAndExitFollowTheCursorThroughTheTree) {
    Object& card = Box("card", {0, 0}, nullptr, {4, 2});
    Handle<Hovers>(card);
    Object& badge = Box("badge", {1, 0}, &card);
    Handle<Hovers>(badge);
    Object& other = Box("other", {0, 3});
    Handle<Hovers>(other);

    touches.MovePointer(Px({-1, 0}));
    Frame();
    touches.MovePointer(Px({1, 0}));  // onto the child: the card is still under the cursor
    Frame();
    touches.MovePointer(Px({-1, 0}));
    Frame();
    touches.MovePointer(Px({0, 3}));
    Frame();
    Tap(Px({0, 3}));  // the mouse button under the hovering cursor: no second enter, no exit
    touches.PointerLeft();
    Frame();
    EXPECT_EQ(Take(), (Log{"enter:card", "enter:badge", "exit:badge", "exit:card", "enter:other", "exit:other"}));

    // A finger enters where it goes down and exits when it lifts.
    touches.InjectDown(3, Px({0, 3}));
    Frame();
    touches.InjectUp(3, Px({0, 3}));
    Frame();
    EXPECT_EQ(Take(), (Log{"enter:other", "exit:other"}));
}

TEST_F(Dispatch, InterfaceIsAboveTheWorldAndTheNearestColliderFirst) {
    // Screen rectangles: ui "back" and "front" overlap in tree order; world boxes at different z.
    auto rect = [&](const char* name, glm::vec2 min, glm::vec2 max) -> Object& {
        Object& o = rt.root().CreateChild(name);
        auto& r = o.Add<ScreenRect>();
        r.min = min;
        r.max = max;
        return o;
    };
    rect("back", {0, 0}, {400, 400});
    rect("front", {200, 200}, {600, 600});
    Box("far", {0, 0}, nullptr, {2, 2}).SetZ(5);
    Box("near", {0, 0}, nullptr, {2, 2}).SetZ(-5);
    Box("middle", {0.5f, 0}, nullptr, {2, 2});

    struct Case {
        glm::vec2 at;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{100, 100}, {"back"}},
        {{300, 300}, {"front", "back"}},
        {{360, 640}, {"near", "middle", "far"}},
        {{380, 580}, {"front", "near", "middle", "far"}},
        {{360 + 140, 640}, {"middle"}},
        {{700, 1200}, {}},
    };
    auto names = [&](glm::vec2 at) {
        std::vector<std::string> out;
        for (const PointerHit& h : events.AllHits(at)) out.push_back(h.object->name());
        return out;
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.at), c.names) << c.at.x << "," << c.at.y;

    // A canvas order puts the back rectangle on top; a second, later camera looking elsewhere sees first.
    events.SetCanvasOrder([](const Object& o) { return o.name() == "back" ? 1 : 0; });
    EXPECT_EQ(names({300, 300}), (std::vector<std::string>{"back", "front"}));
    Object& cam2 = rt.root().CreateChild("camera2");
    cam2.SetWorldPosition({10, 0});
    cam2.Add<render::Camera>().depth = 1;
    Box("beyond", {10, 0});
    EXPECT_EQ(names({360, 640}), (std::vector<std::string>{"beyond", "near", "middle", "far"}));

    // The click goes to the top one only.
    Handle<Clicks>(*rt.root().Find("front"));
    Handle<Clicks>(*rt.root().Find("near"));
    Tap({380, 580});
    Tap({360, 700});
    EXPECT_EQ(Take(), (Log{"click:front", "click:near"}));
}

}  // namespace
}  // namespace engine::input::testing
