/*
 * Reads an object's components afresh on each call to tell layout code how big it wants to be,
 * what share of spare room it takes and whether it counts at all. No result is stored, so a
 * changed component shows in the next call. A disabled LayoutElement is treated as absent
 * throughout.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/content_size_fitter.h"

namespace engine::ui {

glm::vec2 PreferredSize(const Object& o) {
    // -1 marks an axis without an opinion; the maximum is taken per axis, so width and height may
    // come from different sources.
    glm::vec2 best{-1, -1};
    for (const auto& c : o.components())
        if (c->enabled() && !c->As<const LayoutElement>())
            if (auto* src = c->As<const LayoutSource>()) best = glm::max(best, src->preferredSize());
    if (auto* e = o.Get<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) best.x = e->preferredWidth;
        if (e->preferredHeight >= 0) best.y = e->preferredHeight;
    }
    // With a best of 100 by -1 and a current size of 80 by 40, the result is 100 by 40.
    if (best.x < 0 || best.y < 0) {
        glm::vec2 current = o.Get<RectTransform>() ? o.Get<RectTransform>()->size() : glm::vec2{0, 0};
        if (best.x < 0) best.x = current.x;
        if (best.y < 0) best.y = current.y;
    }
    return best;
}

glm::vec2 FlexibleSize(const Object& o) {
    auto* e = o.Get<LayoutElement>();
    if (!e || !e->enabled()) return {0, 0};
    return {std::max(0.f, e->flexibleWidth), std::max(0.f, e->flexibleHeight)};
}

bool IgnoresLayout(const Object& o) {
    if (!o.activeSelf() || !o.Get<RectTransform>()) return true;
    auto* e = o.Get<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

glm::vec2 SizeForLayout(const Object& o) {
    if (auto* f = o.Get<ContentSizeFitter>(); f && f->enabled()) return f->FittedSize();
    auto* rt = o.Get<RectTransform>();
    return rt ? rt->size() : glm::vec2{0, 0};
}

}  // namespace engine::ui
