/*
 * Makes two separate turns out of each drag event: the finger's turn about this tool's own object,
 * which is reported, and its turn about the target's centre, which is applied to the target. The
 * first needs the finger position kept from the event before; the second uses the event's own
 * delta.
 */
#include "modes/puzzle/tools/drag_to_rotate.h"

#include <cmath>

#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

}  // namespace

float AngleAbout(glm::vec2 centre, glm::vec2 point) {
    const glm::vec2 d = point - centre;
    if (d == glm::vec2(0, 0)) return 0;
    // The minus makes clockwise positive: a point straight below the centre gives 90.
    return -std::atan2(d.y, d.x) * kDegrees;
}

float TurnBetween(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 170 to -170 is
    // -340, which becomes 20.
    float turn = std::fmod(to - from, 360.f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

float SignedAngle(glm::vec2 v, glm::vec2 w) {
    if (v == glm::vec2(0, 0) || w == glm::vec2(0, 0)) return 0;
    return std::atan2(v.x * w.y - v.y * w.x, glm::dot(v, w)) * kDegrees;
}

void DragToRotate::OnCreate() {
    engine::Object* area = drageArea.get();
    if (!area) return;
    EventTriggerListener::Get(*area).onDrag.Add(
        [this](engine::input::PointerEvent& e) { Dragged(e.position, e.delta); }, lifetime());
}

void DragToRotate::Dragged(glm::vec2 pixel, glm::vec2 delta) {
    const glm::vec2 p = ScreenToWorld(object(), pixel);
    if (!lastScreenPosition_) {
        lastScreenPosition_ = p;
        return;
    }
    const glm::vec2 a = object().WorldPosition();
    changeAngle = TurnBetween(AngleAbout(a, *lastScreenPosition_), AngleAbout(a, p));
    lastScreenPosition_ = p;
    // This runs before the target is turned, and also when there is no target.
    rotateEvent.Invoke(changeAngle);

    engine::Object* target = rotateTarget.get();
    if (!target) return;
    // The turn the finger's last step made about the target's centre, carried on one step further.
    const glm::vec2 c = target->WorldPosition();
    const glm::vec2 finger = ScreenToWorld(*target, pixel);
    const glm::vec2 step = finger - ScreenToWorld(*target, pixel - delta);
    const glm::vec2 v = c - finger;
    // With the centre at (0, 0), the finger at (1, 0) and a step of (0, 1), v is (-1, 0) and v -
    // step is (-1, -1), a turn of 45.
    float turn = SignedAngle(v, v - step);
    // Under a mirrored parent a turn of the world is the other way round in the parent's space.
    if (const engine::Object* parent = target->parent(); parent && parent->World().Determinant() < 0) turn = -turn;
    target->SetRotation(target->local().rotation + turn);
}

}  // namespace modes::TovikToolScripts
