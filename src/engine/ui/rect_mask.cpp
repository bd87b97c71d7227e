/*
 * Turns a rectangle into an upright screen box for clipping, and tests hits against the rectangle
 * in world space. Without a RectTransform the mask has no effect: it clips to the whole screen and
 * lets every hit pass.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine::ui {

render::ClipRect ScreenBounds(const RectTransform& rect, const Affine& worldToScreen) {
    glm::vec2 c[4];
    rect.WorldCorners(c);
    // Takes the extremes of all four corners, since a rotation or the flip of y can make any of
    // them the lowest or highest.
    glm::vec2 lo = worldToScreen.Apply(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        glm::vec2 p = worldToScreen.Apply(c[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

render::ClipRect RectMask::ClipRectOnScreen(const render::DrawContext& ctx) const {
    auto* rt = Get<RectTransform>();
    return rt ? ScreenBounds(*rt, ctx.worldToScreen) : render::ClipRect{0, 0, ctx.screen.x, ctx.screen.y};
}

bool RectMask::PassesHit(glm::vec2 world) const {
    auto* rt = Get<RectTransform>();
    return !rt || rt->ContainsWorld(world);
}

}  // namespace engine::ui
