#pragma once
// Sizes its own rectangle to its preferred size, along the axes asked for: the preferred size of a
// layout group or text on the same object, else the largest preferred size among its children. It runs
// in the layout pass before the object's own layout group, so the group lays out in the new size; set
// the pivot to the edge that should stay put (the top, for a list that grows down).
#include "engine/scene/rect_transform.h"

namespace engine::ui {

class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// The size the rectangle will have after fitting.
    glm::vec2 FittedSize() const;

    void LayOutSelf() override;

    static void Describe(auto& s) {
        s.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::ContentSizeFitter::FitMode> {
    static constexpr std::pair<ui::ContentSizeFitter::FitMode, const char*> values[] = {
        {ui::ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ui::ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};
}  // namespace engine
