/*
 * Pointer and enable events change only held_ and inside_, and Refresh derives the tint and scale
 * from them. Refresh also runs on each update, so a canvas group that starts to block interaction
 * takes effect without an event and drops a running hold. A hold survives leaving the object:
 * coming back inside shows it pressed again until the pointer goes up.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) held_ = false;
    if (activeAndEnabled()) Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && activeAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

Graphic* Selectable::target() const {
    if (auto* g = targetGraphic.get()) return g;
    return Get<Graphic>();
}

void Selectable::OnPointerDown(input::PointerEvent&) {
    if (!IsInteractable()) return;
    held_ = inside_ = true;
    Refresh();
}

void Selectable::OnPointerUp(input::PointerEvent&) {
    held_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(input::PointerEvent&) {
    inside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(input::PointerEvent&) {
    inside_ = false;
    Refresh();
}

void Selectable::OnDisable() {
    held_ = false;
    Refresh();
}

void Selectable::Refresh() {
    bool disabled = !IsInteractable();
    if (disabled) held_ = false;
    bool down = pressed();
    if (Graphic* g = target()) g->SetTint(disabled ? disabledTint : down ? pressedTint : glm::vec4(1));
    // shrunk_ limits scaling to the change of state; otherwise repeated calls would compound, 0.92
    // then about 0.85 of the size.
    if (down && !shrunk_) {
        rest_scale_ = object().local().scale;
        object().SetScale(rest_scale_ * glm::vec3(pressedScale, pressedScale, 1));
        shrunk_ = true;
    } else if (!down && shrunk_) {
        object().SetScale(rest_scale_);
        shrunk_ = false;
    }
}

}  // namespace engine::ui
