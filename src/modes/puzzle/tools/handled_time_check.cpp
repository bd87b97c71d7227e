/*
 * Measures how long the pointer stays down on its object: the down and up handlers switch a flag,
 * and the update adds frame time while it is set.
 */
#include "modes/puzzle/tools/handled_time_check.h"

#include <algorithm>

#include "modes/puzzle/tools/event_trigger_listener.h"

namespace modes::TovikToolScripts {

float HoldProgress(float held, float needed) {
    // Nothing needed counts as reached, which also avoids a division by zero.
    if (needed <= 0) return 1;
    return std::clamp(held / needed, 0.f, 1.f);
}

void HandledTimeCheck::OnCreate() {
    auto& listener = EventTriggerListener::Get(object());
    listener.onDown.Add([this](engine::input::PointerEvent&) { handledFlag_ = true; }, lifetime());
    listener.onUp.Add(
        [this](engine::input::PointerEvent&) {
            handledFlag_ = false;
            // Reported before the time is cleared, or the progress reached would be lost.
            OnHandleRelease.Invoke(HoldProgress(time_, TimeCount));
            time_ = 0;
        },
        lifetime());
}

void HandledTimeCheck::OnEnable() {
    Actived = false;
    time_ = 0;
}

void HandledTimeCheck::OnUpdate(float dt) {
    if (handledFlag_) {
        time_ += dt;
        OnHoldingEvent.Invoke(HoldProgress(time_, TimeCount));
    }
    // A hold of exactly TimeCount does not count yet.
    if (time_ > TimeCount && !Actived) {
        if (ActiveOnce) Actived = true;
        OnTimeOver.Invoke();
    }
}

}  // namespace modes::TovikToolScripts
