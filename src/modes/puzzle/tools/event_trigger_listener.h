#pragma once
// Hands the pointer events of one object to code: the puzzle tools hang their handlers on the listener of
// the object they watch (a handle, a picture to rub, an item to drag), which need not be their own.
//
//   auto& listener = EventTriggerListener::Get(handle);
//   listener.onDown.Add([this](PointerEvent& e) { ... }, lifetime());   // ends with the tool
//
// Each of the eight events the object receives calls its slot's handlers in the order they were added;
// an empty slot does nothing. A handler lives as long as the lifetime it was added with.
//
// The listener handles every kind of pointer event, so the object it sits on takes them all: a tap on it
// no longer rises to a parent's click handler. The object needs something that takes touches (a collider
// or an interface graphic), on itself or on a child. Main thread only.
#include "engine/input/listeners.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace modes::TovikToolScripts {

class EventTriggerListener : public engine::Component,
                             public engine::input::PointerClickHandler,
                             public engine::input::PointerDownHandler,
                             public engine::input::PointerEnterHandler,
                             public engine::input::PointerExitHandler,
                             public engine::input::PointerUpHandler,
                             public engine::input::DragHandler,
                             public engine::input::BeginDragHandler,
                             public engine::input::EndDragHandler {
public:
    using Slot = engine::input::Listeners<engine::input::PointerEvent&>;

    Slot onClick, onDown, onEnter, onExit, onUp, onDrag, onBeginDrag, onEndDrag;

    /// The object's listener, added when it has none.
    static EventTriggerListener& Get(engine::Object& o);

    void OnPointerClick(engine::input::PointerEvent& e) override { onClick.Call(e); }
    void OnPointerDown(engine::input::PointerEvent& e) override { onDown.Call(e); }
    void OnPointerEnter(engine::input::PointerEvent& e) override { onEnter.Call(e); }
    void OnPointerExit(engine::input::PointerEvent& e) override { onExit.Call(e); }
    void OnPointerUp(engine::input::PointerEvent& e) override { onUp.Call(e); }
    void OnDrag(engine::input::PointerEvent& e) override { onDrag.Call(e); }
    void OnBeginDrag(engine::input::PointerEvent& e) override { onBeginDrag.Call(e); }
    void OnEndDrag(engine::input::PointerEvent& e) override { onEndDrag.Call(e); }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes::TovikToolScripts
