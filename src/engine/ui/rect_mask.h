#pragma once
// Clips everything drawn below it to its rectangle (as an axis-aligned screen rectangle), and refuses
// hits outside it, so a hidden part of a list cannot be tapped.
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The screen rectangle that bounds a rectangle's corners, as seen through `worldToScreen`.
render::ClipRect ScreenBounds(const RectTransform& rect, const Affine& worldToScreen);

class RectMask : public Component, public render::Clipper, public RaycastFilter {
public:
    render::ClipRect ClipRectOnScreen(const render::DrawContext& ctx) const override;
    bool PassesHit(glm::vec2 world) const override;

    static void Describe(auto&) {}

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine::ui
