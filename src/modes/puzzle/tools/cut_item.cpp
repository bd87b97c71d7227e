/*
 * Records where a press and its release fall in the picture's local units, tests the line between
 * them with IsCut, and runs CutAction when it passes.
 */
#include "modes/puzzle/tools/cut_item.h"

#include <cmath>

#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

// The zero check matters when triggerDistance is 0 or less, where a plain tap would otherwise
// divide by zero. With a distance of 1, a swipe of (0.9, 0.5) has |cos| 0.87 and cuts; (0.6, 0.8)
// has 0.6 and does not.
bool IsCut(glm::vec2 start, glm::vec2 end, float triggerDistance) {
    const glm::vec2 d = end - start;
    const float length = glm::length(d);
    if (length < triggerDistance || length == 0) return false;
    return std::abs(d.x / length) > kCutAlignment;
}

glm::vec2 CutItem::LocalPoint(glm::vec2 pixel) const {
    const engine::Object* picture = CutRectTrans.get();
    return picture ? ScreenToLocal(*picture, pixel).value_or(glm::vec2(0, 0)) : glm::vec2(0, 0);
}

void CutItem::OnCreate() {
    engine::Object* picture = CutRectTrans.get();
    if (!picture) return;
    auto& listener = EventTriggerListener::Get(*picture);
    listener.onDown.Add([this](engine::input::PointerEvent& e) { StartPoint = LocalPoint(e.position); }, lifetime());
    listener.onUp.Add(
        [this](engine::input::PointerEvent& e) {
            EndPoint = LocalPoint(e.position);
            if (!IsCut(StartPoint, EndPoint, TriggerDistance)) return;
            // Touches go off before CutAction runs, so its callbacks find the picture already
            // switched off.
            if (!IsRepeatTrigger)
                if (engine::Object* picture = CutRectTrans.get()) SetTakesHits(*picture, false);
            CutAction.Invoke();
        },
        lifetime());
}

}  // namespace modes::TovikToolScripts
