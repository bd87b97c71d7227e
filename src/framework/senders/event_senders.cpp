/*
 * Wraps object callbacks in EventMessage values and publishes them. The life-cycle callbacks
 * publish directly, while the pointer callbacks first pass the button test; both fill in the
 * message through FromObject. A click can arrive by two paths, the click event and the end of a
 * drag, and both meet in Click, where isDragging decides whether it is published or swallowed.
 */
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "framework/senders/pointer_event_sender.h"
#include "framework/senders/scene_object_state_event_sender.h"

namespace framework {

namespace {

EventMessage FromObject(EventType type, engine::Object& o) {
    EventMessage m;
    m.type = type;
    m.senderName = o.name();
    m.sender = o;
    return m;
}

}  // namespace

// ---- SceneObjectStateEventSender

void SceneObjectStateEventSender::Init() {
    Publish(FromObject(EventType::SceneObjectInit, object()));
}
void SceneObjectStateEventSender::OnEnable() {
    Publish(FromObject(EventType::SceneObjectEnable, object()));
}
void SceneObjectStateEventSender::OnDisable() {
    Publish(FromObject(EventType::SceneObjectDisable, object()));
}
void SceneObjectStateEventSender::OnDestroy() {
    Publish(FromObject(EventType::SceneObjectDestroy, object()));
}

// ---- PointerEventSender

void PointerEventSender::OnCreate() {
    button = Get<engine::ui::Button>();
}

bool PointerEventSender::Allowed() const {
    engine::ui::Button* b = button.get();
    // The button's state is read at each event, not cached; an object without a button is always
    // allowed.
    return !b || b->interactable();
}

void PointerEventSender::Send(EventType type, const engine::input::PointerEvent& e) {
    EventMessage m = FromObject(type, object());
    m.passingPosition = {e.worldPosition.x, e.worldPosition.y, 0};
    Publish(m);
}

void PointerEventSender::Click(const engine::input::PointerEvent& e) {
    // Tested before the mark, so a click refused here leaves isDragging set.
    if (!Allowed()) return;
    if (isDragging) {
        isDragging = false;
        return;
    }
    Send(EventType::PointerClick, e);
}

void PointerEventSender::OnPointerClick(engine::input::PointerEvent& e) {
    Click(e);
}

void PointerEventSender::OnPointerDown(engine::input::PointerEvent& e) {
    if (Allowed()) Send(EventType::PointerDown, e);
}

void PointerEventSender::OnPointerUp(engine::input::PointerEvent& e) {
    if (Allowed()) Send(EventType::PointerUp, e);
}

void PointerEventSender::OnDrag(engine::input::PointerEvent&) {
    if (hasDragEvent) isDragging = true;
}

void PointerEventSender::OnEndDrag(engine::input::PointerEvent& e) {
    // The lift counts as a click when it lands where a click would have gone: the first object up from the
    // hit that handles clicks is this one.
    engine::Object* o = e.hit;
    while (o && !o->Get<engine::input::PointerClickHandler>()) o = o->parent();
    // A hit on a child without a click handler climbs to this object and counts; a child with its
    // own handler stops the climb and does not. With no hit, o is null and nothing matches.
    if (o == &object()) Click(e);
}

}  // namespace framework
