#pragma once
// The common part of widgets that respond to touches: whether they may, and how they look while held
// and while disabled. Held, the object shrinks to `pressedScale` of its size and its target graphic
// darkens by `pressedTint`; when not interactable (itself, or by a CanvasGroup above) the target graphic
// takes `disabledTint`. Tints multiply the graphic's colour; they never replace it.
#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Selectable : public Component,
                   public input::PointerDownHandler,
                   public input::PointerUpHandler,
                   public input::PointerEnterHandler,
                   public input::PointerExitHandler {
public:
    /// The graphic that takes the tints; the Graphic on the same object when unset.
    Ref<Graphic> targetGraphic;
    float pressedScale = 0.92f;
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledTint{0.62f, 0.62f, 0.62f, 0.6f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Interactable itself, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    /// Held down by a pointer that is still over it.
    bool pressed() const { return held_ && inside_; }

    void OnPointerDown(input::PointerEvent& e) override;
    void OnPointerUp(input::PointerEvent& e) override;
    void OnPointerEnter(input::PointerEvent& e) override;
    void OnPointerExit(input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.Field("targetGraphic", &Selectable::targetGraphic)
            .Field("pressedScale", &Selectable::pressedScale)
            .Field("pressedTint", &Selectable::pressedTint)
            .Field("disabledTint", &Selectable::disabledTint)
            .Setter("interactable", &Selectable::SetInteractable);
    }

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    /// Follows canvas groups that change under it.
    void OnUpdate(float) override { Refresh(); }
    /// Puts the look in line with the state.
    void Refresh();
    Graphic* target() const;

private:
    bool interactable_ = true;
    bool held_ = false;
    bool inside_ = false;
    bool shrunk_ = false;
    glm::vec3 rest_scale_{1, 1, 1};
};

}  // namespace engine::ui
