/*
 * Toggles add and remove themselves, and TurnedOn switches off the rest when one turns on. It
 * cannot recurse, because SetIsOn(false) does not call back into the group.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::OnStart() {
    if (!allowSwitchOff && !toggles_.empty() && !AnyTogglesOn()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::OnDestroy() {
    for (auto* t : toggles_) t->registered_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
    // Callbacks may add or remove toggles, which would invalidate a loop over toggles_ itself.
    auto copy = toggles_;
    for (auto* t : copy)
        if (t != on) t->SetIsOn(false, notify);
}

}  // namespace engine::ui
