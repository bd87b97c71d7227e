#pragma once
// Opacity and touch rules for a whole subtree: everything drawn below is multiplied by `alpha`;
// with interactable off the widgets below do not respond; with blocksRaycasts off the graphics below
// take no hits, so touches go to whatever lies beneath them.
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class CanvasGroup : public Component, public render::AlphaGroup, public RaycastFilter {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one are not consulted (for alpha, interactable or hits).
    bool ignoreParentGroups = false;

    float groupAlpha() const override { return alpha; }
    bool PassesHit(glm::vec2) const override { return blocksRaycasts; }

    /// Whether widgets on or below `o` may respond, by every enabled group from `o` up.
    static bool AllowsInteraction(const Object& o);

    static void Describe(auto& s) {
        s.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine::ui
