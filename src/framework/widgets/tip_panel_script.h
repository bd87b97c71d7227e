#pragma once
// The spotlight tip: the screen dims, one or two cut-outs shrink from the size of the screen onto a target,
// and only a click on an object of the target's name goes on (a tutorial step, a hint).
//
//   TipPanelScript::ShowTip(runtime, worldPos, {120, 120}, "btnStart", [](engine::Object& hit) { ... });
//
// The panel's object takes every touch on the screen (an invisible full-screen graphic of its own; the
// dimming layer lets touches through its holes, to that graphic). On a click it walks everything under the
// pointer, interface and world; for each hit, other than the panel itself, named like the target, the dim
// fades out over kCloseSeconds, then the panel hides and the callback gets that object (when it still
// lives). A click that finds no such object does nothing.
//
// The cut-outs are the objects mask1 and mask2: a mask covers kMaskPixels x kMaskPixels (a RectTransform of
// that size under a canvas, or that many world pixels elsewhere), so a target of `size` pixels takes the
// scale size / kMaskPixels. Each frame, after layout, the dimming layer's holes follow the active masks'
// world places and sizes, and the optional hand points at mask1.
//
// The panel is authored active; the script becomes the runtime's tip and hides its object when created.
// One request at a time: a new ShowTip replaces target and action and stops what the previous one still
// had running (its scale tweens, a fade-out after a click). A scene change ends the tip unanswered: the
// panel stays across scenes, its target does not. The tip hides the input mask (MaskPanelScript)
// when its cut-outs have shrunk, whether or not the caller showed it. Main thread only.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/dim_layer.h"

namespace engine {
class Runtime;
}

namespace framework {

class TipPanelScript : public engine::Component, public engine::input::PointerClickHandler {
public:
    using ClickAction = std::function<void(engine::Object& hit)>;

    static constexpr float kMaskPixels = 1024;
    /// The cut-outs' shrink onto the target.
    static constexpr float kOpenSeconds = 0.3f;
    /// The dim's alpha while the tip shows, and its fade-out after the click.
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kCloseSeconds = 0.2f;

    engine::Ref<engine::Object> mask1;
    engine::Ref<engine::Object> mask2;
    /// The dimming layer; its holes are the cut-outs.
    engine::Ref<engine::ui::DimLayer> background;
    /// Optional: placed by mask1's lower right edge, pointing at it.
    engine::Ref<engine::Object> hand;
    /// The cut-outs' shape.
    engine::ui::DimLayer::Shape cutout = engine::ui::DimLayer::Shape::Circle;
    std::string targetName;
    ClickAction clickAction;

    /// The runtime's tip, or null.
    static TipPanelScript* Instance(engine::Runtime& runtime);
    /// One cut-out at world position pos (z ignored), for a target of `size` pixels. False when the runtime
    /// has no tip.
    static bool ShowTip(engine::Runtime& runtime, glm::vec3 pos, glm::vec2 size, std::string target,
                        ClickAction clickAction);
    /// Two cut-outs of the same size (the same difference in both pictures).
    static bool ShowTip(engine::Runtime& runtime, glm::vec3 pos, glm::vec3 pos2, glm::vec2 size, std::string target,
                        ClickAction clickAction);

    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.Field("mask1", &TipPanelScript::mask1)
            .Field("mask2", &TipPanelScript::mask2)
            .Field("background", &TipPanelScript::background)
            .Field("hand", &TipPanelScript::hand)
            .Field("cutout", &TipPanelScript::cutout);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    /// Hides the tip with nothing run: no action, no fade still to come.
    void Close();
    void Show(glm::vec3 pos, const glm::vec3* pos2, glm::vec2 size, std::string target, ClickAction action);
    /// Places a mask and starts its shrink; `last` hides the input mask when it ends.
    void Open(engine::Object& mask, glm::vec3 pos, glm::vec2 size, bool last);
    /// The holes and the hand, from the masks as they are now.
    void Follow();
};

}  // namespace framework
