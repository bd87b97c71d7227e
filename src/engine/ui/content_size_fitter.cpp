/*
 * Gives a rectangle its preferred size on the axes asked for and leaves the other axis as it is;
 * FittedSize works the size out and LayOutSelf applies it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

glm::vec2 ContentSizeFitter::FittedSize() const {
    const Object& o = object();
    glm::vec2 current = o.Get<RectTransform>() ? o.Get<RectTransform>()->size() : glm::vec2{0, 0};
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return current;

    glm::vec2 want{-1, -1};
    for (const auto& c : o.components())
        if (c->enabled())
            if (auto* src = c->As<const LayoutSource>()) want = glm::max(want, src->preferredSize());
    // A negative axis means no source on the object had a preference there, so the children supply
    // it: {-1, 40} with children 80 and 120 wide becomes {120, 40}.
    if (want.x < 0 || want.y < 0) {
        glm::vec2 children{0, 0};
        for (const auto& ch : o.children())
            if (!IgnoresLayout(*ch)) children = glm::max(children, PreferredSize(*ch));
        if (want.x < 0) want.x = children.x;
        if (want.y < 0) want.y = children.y;
    }
    return {horizontalFit == FitMode::PreferredSize ? want.x : current.x,
            verticalFit == FitMode::PreferredSize ? want.y : current.y};
}

void ContentSizeFitter::LayOutSelf() {
    auto* rt = Get<RectTransform>();
    if (!rt) return;
    glm::vec2 size = FittedSize();
    if (size != rt->size()) rt->SetSize(size);
}

}  // namespace engine::ui
