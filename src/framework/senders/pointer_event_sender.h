#pragma once
// Turns pointer events on its object into PointerClick, PointerDown and PointerUp messages on the runtime's
// broker, with senderName = the object's name, sender = the object and passingPosition = the world point
// under the pointer. A Button on the same object that is not interactable itself silences all three.
//
// Drags: with `hasDragEvent` set, a drag marks the object dragged and the click that ends it is swallowed.
// Our input cancels the click of a pointer that dragged, so the lift that ends a drag over this object
// counts as that click here: it clears the mark (and publishes nothing) when dragging is tracked, and is
// published as a click when it is not, so drags never cost a click then. A drag that ends off the object
// leaves the mark set: the next click on the object is swallowed.
//
// Being a drag handler, this component takes the drags of its object (an ancestor scroll view does not
// get them); put it on objects meant to be tapped or dragged.
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"

namespace engine::ui {
class Button;
}

namespace framework {

class PointerEventSender : public engine::Component,
                           public engine::input::PointerClickHandler,
                           public engine::input::PointerDownHandler,
                           public engine::input::PointerUpHandler,
                           public engine::input::DragHandler,
                           public engine::input::EndDragHandler {
public:
    /// Set in content: the object is also dragged, and the click that ends a drag is swallowed.
    bool hasDragEvent = false;
    /// The button on the same object, looked up when the component is created.
    engine::Ref<engine::ui::Button> button;
    /// A drag happened since the last click that reached the interactable test.
    bool isDragging = false;

    void OnPointerClick(engine::input::PointerEvent& e) override;
    void OnPointerDown(engine::input::PointerEvent& e) override;
    void OnPointerUp(engine::input::PointerEvent& e) override;
    void OnDrag(engine::input::PointerEvent& e) override;
    void OnEndDrag(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) { s.Field("hasDragEvent", &PointerEventSender::hasDragEvent); }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    /// False when a button here is switched off.
    bool Allowed() const;
    void Send(EventType type, const engine::input::PointerEvent& e);
    void Click(const engine::input::PointerEvent& e);
};

}  // namespace framework
