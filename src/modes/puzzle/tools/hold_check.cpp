/*
 * Pairs a component that tracks the press on its object with a check that reads the flags of a
 * list of them.
 */
#include "modes/puzzle/tools/hold_check.h"

#include "modes/puzzle/tools/event_trigger_listener.h"

namespace modes::TovikToolScripts {

void HoldAction::OnCreate() {
    flag = false;
    auto& listener = EventTriggerListener::Get(object());
    listener.onDown.Add(
        [this](engine::input::PointerEvent&) {
            // Set before the callbacks run, so a HoldCheck asked from HoldDown already sees this
            // press.
            flag = true;
            HoldDown.Invoke();
        },
        lifetime());
    listener.onUp.Add(
        [this](engine::input::PointerEvent&) {
            flag = false;
            HoldUp.Invoke();
        },
        lifetime());
}

bool HoldCheck::Check() {
    for (const auto& ref : CheckList) {
        // A hold that is gone counts as released.
        const bool pressed = ref && ref->flag;
        // Fails on a released hold, or with IsInverse on a pressed one.
        if (pressed == IsInverse) return false;
    }
    return true;
}

}  // namespace modes::TovikToolScripts
