#pragma once
// A runtime with a camera at the origin (100 px a world unit on 720x1280, the origin at pixel 360,640),
// box colliders placed in world units, and handler components that write what they hear to one log.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/input/touches.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine::input::testing {

using Log = std::vector<std::string>;

struct Logger : Component {
    Log* log = nullptr;
    void Note(const char* what) { log->push_back(std::string(what) + ":" + name()); }
};
struct Clicks : Logger, PointerClickHandler {
    void OnPointerClick(PointerEvent&) override { Note("click"); }
};
struct Presses : Logger, PointerDownHandler, PointerUpHandler {
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
};
struct Drags : Logger, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};
struct Hovers : Logger, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

/// An interface target covering a rectangle of screen pixels.
struct ScreenRect : Component, PointerTarget {
    glm::vec2 min{0, 0}, max{0, 0};
    bool HitsScreenPoint(glm::vec2 p, glm::vec2) const override {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    bool isInterface() const override { return true; }
};

class InputTest : public ::testing::Test {
protected:
    explicit InputTest(Runtime::Options options = {}) : rt(options) {
        rt.root().CreateChild("camera").Add<render::Camera>();
    }

    Runtime rt;
    Touches& touches = Touches::Of(rt);
    EventDispatcher& events = EventDispatcher::Of(rt);
    Log log;

    /// World units to screen pixels for the camera at the origin (on 720x1280).
    static glm::vec2 Px(glm::vec2 world) { return {360 + 100 * world.x, 640 - 100 * world.y}; }

    /// An object with a box collider of `size` at a world position.
    Object& Box(const std::string& name, glm::vec2 at, Object* parent = nullptr, glm::vec2 size = {1, 1}) {
        Object& o = (parent ? *parent : rt.root()).CreateChild(name);
        o.SetWorldPosition(at);
        o.Add<physics::BoxCollider2D>().size = size;
        return o;
    }
    template <class H>
    H& Handle(Object& o) {
        H& h = o.Add<H>();
        h.log = &log;
        return h;
    }
    void Frame() { rt.Step(1.0f / 60); }
    /// One finger tap with an optional move of `by` pixels in between, a frame per step.
    void Tap(glm::vec2 at, glm::vec2 by = {0, 0}, int id = 0) {
        touches.InjectDown(id, at);
        Frame();
        if (by != glm::vec2{0, 0}) {
            touches.InjectMove(id, at + by);
            Frame();
        }
        touches.InjectUp(id, at + by);
        Frame();
    }
    Log Take() { return std::exchange(log, {}); }
};

}  // namespace engine::input::testing
