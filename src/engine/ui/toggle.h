#pragma once
// An on/off switch. A click flips it (unless it is the one that is on in a group that does not allow
// switching everything off). `graphic` (a check mark) is enabled while on.
//
// onValueChanged is a CallbackList<float>: it passes 1 when the toggle turns on and 0 when it turns off,
// so authored calls can take the value through to float or bool actions. Code listeners get a bool.
// Both run after the change, and only on a change; the group's other toggles have already turned off.
#include "engine/scene/schema.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public input::PointerClickHandler {
public:
    /// Shown while on.
    Ref<Graphic> graphic;
    CallbackList<float> onValueChanged;

    bool isOn() const { return is_on_; }
    /// Sets the state; with notify off the callbacks do not run (the group still turns the others off).
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnFromAction(bool on) { SetIsOn(on); }
    ToggleGroup* group() const { return group_.get(); }
    /// Joins a group (or leaves any with null); turning on inside a group turns the others off.
    void SetGroup(ToggleGroup* group);

    Handle OnValueChanged(std::function<void(bool)> fn, Lifetime& owner) {
        return listeners_.Add(std::move(fn), owner);
    }

    void OnPointerClick(input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<Selectable>()
            .Field("graphic", &Toggle::graphic)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Field("isOn", &Toggle::is_on_)
            .Field("group", &Toggle::group_)
            .Action("SetIsOn", &Toggle::SetIsOnFromAction);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the graphic in line even when it was set after the toggle started.
    void OnUpdate(float dt) override {
        Selectable::OnUpdate(dt);
        ShowGraphic();
    }

private:
    friend class ToggleGroup;
    void ShowGraphic();

    bool is_on_ = false;
    Ref<ToggleGroup> group_;
    ToggleGroup* registered_ = nullptr;
    Listeners<bool> listeners_;
};

}  // namespace engine::ui
