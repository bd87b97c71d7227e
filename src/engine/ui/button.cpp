/*
 * Pointer clicks mark their event used, even when a non-interactable button ignores them.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    listeners_.Invoke();
}

void Button::OnPointerClick(input::PointerEvent& e) {
    e.used = true;
    Click();
}

}  // namespace engine::ui
