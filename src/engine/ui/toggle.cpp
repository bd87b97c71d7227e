/*
 * A toggle keeps two links to its group: group_ is the one assigned, registered_ the one whose
 * list currently holds it. The second is set only while enabled, so a disabled toggle is left out
 * of the group's switching but finds its way back in OnEnable. Clicks end in SetIsOn, which lets
 * the group turn the others off before this toggle's own callbacks run.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    // This early return also keeps repeated calls from notifying twice.
    if (on == is_on_) return;
    is_on_ = on;
    if (on)
        if (auto* g = group_.get()) g->TurnedOn(this, notify);
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(on ? 1.f : 0.f);
        listeners_.Invoke(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (registered_ && registered_ != group) {
        if (!registered_->destroyed()) registered_->Unregister(this);
        registered_ = nullptr;
    }
    group_ = Ref<ToggleGroup>(group);
    if (group && activeAndEnabled()) {
        group->Register(this);
        registered_ = group;
        if (is_on_) group->TurnedOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get(); g && registered_ != g) {
        g->Register(this);
        registered_ = g;
        // Rejoining while on turns the others off silently.
        if (is_on_) g->TurnedOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_ && !registered_->destroyed()) registered_->Unregister(this);
    registered_ = nullptr;
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic.get()) g->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(input::PointerEvent& e) {
    e.used = true;
    if (!IsInteractable()) return;
    if (is_on_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!is_on_);
}

}  // namespace engine::ui
