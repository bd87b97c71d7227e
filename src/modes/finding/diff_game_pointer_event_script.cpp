/*
 * Turns pointer events on a picture into shared drag state and into find or error results. A press
 * saves the start point and the screen's world corners, drags are measured against those corners,
 * and a click searches the colliders under the finger for a difference. A hit is published as a
 * PointerClick message, and a miss calls OnError. The State is per runtime, so all pictures write
 * to the same one.
 */
#include "modes/finding/diff_game_pointer_event_script.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"
#include "modes/finding/diff_game_item_script.h"
#include "modes/finding/diff_game_root_script.h"

namespace modes {

namespace {

// Falls back to the topmost camera in the tree when the event carries none; null means the tree
// has no camera, and WorldAt then uses the event's own world position.
const engine::render::Camera* CameraOf(const engine::input::PointerEvent& e, engine::Runtime& rt) {
    if (e.camera) return e.camera;
    auto cameras = engine::physics::CamerasTopFirst(rt.root());
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace

DiffGamePointerEventScript::State& DiffGamePointerEventScript::State::Of(engine::Runtime& runtime) {
    return runtime.Slot<State>();
}

glm::vec2 DiffGamePointerEventScript::WorldAt(const engine::input::PointerEvent& e) const {
    engine::Runtime& rt = runtime();
    if (const auto* cam = CameraOf(e, rt)) return cam->ScreenToWorld(e.position, rt.screen());
    return e.worldPosition;
}

glm::vec2 DiffGamePointerEventScript::ThroughPressCorners(glm::vec2 pixel) const {
    const State& s = State::Of(runtime());
    glm::vec2 screen = runtime().screen();
    // Screen pixels count down from the top; the world's y counts up.
    glm::vec2 t{pixel.x / screen.x, (screen.y - pixel.y) / screen.y};
    return s.dragStartMin + (s.dragStartMax - s.dragStartMin) * t;
}

void DiffGamePointerEventScript::OnPointerDown(engine::input::PointerEvent& e) {
    engine::Runtime& rt = runtime();
    State& s = State::Of(rt);
    s.ScalingStart = true;
    // A press may start a drag: remember where, and the screen's corners as they are now, so that the
    // copies moving under the finger do not feed back into the finger's position.
    s.DragStartPos = WorldAt(e);
    s.DragCurrentPos = s.DragStartPos;
    if (const auto* cam = CameraOf(e, rt)) {
        glm::vec2 screen = rt.screen();
        s.dragStartMin = cam->ScreenToWorld({0, screen.y}, screen);
        s.dragStartMax = cam->ScreenToWorld({screen.x, 0}, screen);
    }
}

void DiffGamePointerEventScript::OnPointerUp(engine::input::PointerEvent&) {
    State::Of(runtime()).ScalingStart = false;
}

void DiffGamePointerEventScript::OnBeginDrag(engine::input::PointerEvent&) {
    State::Of(runtime()).IsDragging = true;
}

void DiffGamePointerEventScript::OnDrag(engine::input::PointerEvent& e) {
    State::Of(runtime()).DragCurrentPos = ThroughPressCorners(e.position);
}

void DiffGamePointerEventScript::OnEndDrag(engine::input::PointerEvent&) {
    State::Of(runtime()).IsDragging = false;
}

void DiffGamePointerEventScript::OnPointerClick(engine::input::PointerEvent& e) {
    engine::Runtime& rt = runtime();
    State& s = State::Of(rt);
    // A click that arrives while a drag or pinch is still marked counts neither as a find nor as
    // an error.
    if (s.IsDragging || DiffGameRootScript::Statics::Of(rt).startScaling) return;
    glm::vec2 world = WorldAt(e);
    // A tap outside the picture's own collider ends here, before the search, so it does not count
    // as an error.
    if (auto* own = Get<engine::physics::Collider2D>(); own && !own->OverlapPoint(world)) return;
    for (engine::physics::Collider2D* hit : rt.Slot<engine::physics::Physics2D>().OverlapPoint(world)) {
        engine::Object& o = hit->object();
        // The picture's own collider is also under the finger, and so may be objects of the other
        // copy; only a descendant of this picture that carries a DiffGameItemScript counts.
        if (&o == &object() || !o.IsDescendantOf(object()) || !o.Get<DiffGameItemScript>()) continue;
        framework::EventMessage m;
        m.type = framework::EventType::PointerClick;
        m.senderName = o.name();
        m.sender = &o;
        m.passingPosition = {world, 0};
        Publish(m);
        // Stops at the first match, so overlapping differences give one message per click.
        return;
    }
    s.OnError.Call({world, 0});
}

}  // namespace modes
