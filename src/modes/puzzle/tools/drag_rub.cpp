/*
 * Adds up the length of the finger's path over a picture through three handlers on that picture's
 * listener. The begin handler sets the starting point, each move adds the step from the last
 * point, and the end handler compares the sum with the goal.
 */
#include "modes/puzzle/tools/drag_rub.h"

#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

void DragRub::OnStart() {
    curDistance_ = 0;
    engine::Object* picture = rubItem.get();
    if (!picture) return;
    auto& listener = EventTriggerListener::Get(*picture);
    listener.onBeginDrag.Add(
        [this, picture](engine::input::PointerEvent& e) { oldPosi_ = ScreenToWorld(*picture, e.position); },
        lifetime());
    listener.onDrag.Add(
        [this, picture](engine::input::PointerEvent& e) {
            const glm::vec2 at = ScreenToWorld(*picture, e.position);
            // A step of 0.5 world units at a ShowSpeed of 2 adds 0.5 * 100 * 2 = 100.
            curDistance_ += glm::distance(oldPosi_, at) * kPixelsPerUnit * ShowSpeed;
            oldPosi_ = at;
            OnRubbing.Invoke();
        },
        lifetime());
    listener.onEndDrag.Add(
        [this, picture](engine::input::PointerEvent&) {
            if (curDistance_ < MainDistance) return;
            SetTakesHits(*picture, false);
            RubFinishedAction.Invoke();
        },
        lifetime());
}

}  // namespace modes::TovikToolScripts
