#pragma once
// A button: a click on it runs its authored calls (onClick) and then its code listeners. It shrinks and
// darkens while held (see Selectable) and plays no sound itself; the game hooks sounds to the click.
// Clicks come from the input dispatcher: down and up on the button without a drag in between.
#include "engine/scene/schema.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public input::PointerClickHandler {
public:
    /// Calls set in content; they run on each click while the button is interactable.
    CallbackList<> onClick;

    /// A code listener for clicks, until `owner` ends or the handle is disposed.
    Handle OnClick(std::function<void()> fn, Lifetime& owner) { return listeners_.Add(std::move(fn), owner); }
    /// Clicks the button as a touch would (tutorials, keyboard shortcuts); nothing happens when it is
    /// not interactable.
    void Click();

    void OnPointerClick(input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<Selectable>().Field("onClick", &Button::onClick).Action("Click", &Button::Click);
    }

private:
    Listeners<> listeners_;
};

}  // namespace engine::ui
