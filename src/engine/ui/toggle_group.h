#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff exactly one stays on: tapping the one that
// is on does nothing, and on start the first toggle turns on when none is.
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The toggles of the group that are on (at most one).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    static void Describe(auto& s) { s.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void TurnedOn(Toggle* t, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
