/*
 * Gathers the tree's cameras and canvases, then flattens what each of them shows into items whose
 * clip and opacity are already resolved, and plays those items into the draw list. The vectors are
 * members reused from pass to pass, so items_ must be cleared before each Walk, and Emit draws
 * whatever that Walk left there. World items are sorted between the two steps; canvas items keep
 * the order of the walk.
 */
#include "engine/render/scene_drawer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine::render {

namespace {

bool Live(const Component& c) {
    return c.enabled() && !c.destroyed();
}

}  // namespace

Affine CanvasRoot::WorldToScreen(glm::vec2 screen) const {
    if (const Camera* cam = viewCamera()) return cam->WorldToScreenAffine(screen);
    // On a screen 600 pixels high, world y 0 lands on 600 and world y 600 on 0.
    return Affine{{1, 0}, {0, -1}, {0, screen.y}};
}

// A camera listed on a canvas's own object counts only if it comes before the canvas component;
// cameras further down that subtree are not gathered.
void SceneDrawer::Gather(Object& o) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        if (!Live(*c)) continue;
        if (auto* cam = c->As<const Camera>()) cameras_.push_back(cam);
        if (auto* canvas = c->As<const CanvasRoot>()) {
            canvases_.push_back({&o, canvas});
            return;  // the canvas's subtree belongs to the interface
        }
    }
    for (const auto& ch : o.children()) Gather(*ch);
}

// `state` is passed by value, so what an object adds reaches its children but not its siblings.
void SceneDrawer::Walk(Object& o, State state, bool world, const DrawContext& ctx) {
    if (!o.activeSelf()) return;
    const auto& comps = o.components();
    // Checked in the world pass only: a canvas pass starts on an object that has a CanvasRoot and
    // would otherwise end at once.
    if (world)
        for (const auto& c : comps)
            if (Live(*c) && c->As<const CanvasRoot>()) return;  // drawn with the interface
    // Runs over all components before any drawable is recorded, so a marker also affects drawables
    // listed ahead of it on the same object. Opacities of 0.5 and 0.5 leave 0.25.
    for (const auto& c : comps) {
        if (!Live(*c)) continue;
        if (auto* group = c->As<const AlphaGroup>()) state.alpha *= group->groupAlpha();
        if (auto* clipper = c->As<const Clipper>()) {
            ClipRect r = clipper->ClipRectOnScreen(ctx);
            state.clip = state.clip ? state.clip->Intersect(r) : r;
        }
    }
    for (const auto& c : comps)
        if (auto* d = c->As<Drawable>(); d && Live(*d))
            items_.push_back({d, world ? o.WorldZ() : 0.f, state.clip, state.alpha});
    for (const auto& ch : o.children()) Walk(*ch, state, world, ctx);
}

void SceneDrawer::Emit(DrawList& list, const Affine& worldToScreen, glm::vec2 screen, std::uint64_t frame) {
    std::optional<ClipRect> pushed;
    for (const Item& it : items_) {
        if (it.alpha <= 0 || (it.clip && it.clip->empty())) continue;
        // Neighbours with equal clips share one push. Each clip already includes its ancestors',
        // so the old one is popped before the next is pushed.
        if (it.clip != pushed) {
            if (pushed) list.PopClip();
            if (it.clip) list.PushClip(*it.clip);
            pushed = it.clip;
        }
        DrawContext ctx{list, worldToScreen, screen, it.alpha, frame};
        // One drawable's exception is logged with its path and the rest of the frame still gets
        // drawn.
        try {
            it.drawable->Draw(ctx);
        } catch (const std::exception& e) {
            log::Error("{}: drawing failed: {}", it.drawable->object().path(), e.what());
        }
    }
    if (pushed) list.PopClip();
}

std::optional<glm::vec4> SceneDrawer::Draw(Object& root, glm::vec2 screen, DrawList& list, std::uint64_t frame) {
    list.Clear();
    cameras_.clear();
    canvases_.clear();
    if (!root.activeSelf()) return std::nullopt;
    Gather(root);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas& a, const Canvas& b) {
        return a.root->canvasSortOrder() < b.root->canvasSortOrder();
    });

    std::optional<glm::vec4> clear;
    auto drawCanvases = [&](const Camera* cam) {
        for (const Canvas& cv : canvases_) {
            // A canvas whose camera was not gathered, for instance an inactive one, matches no
            // pass and is not drawn.
            if (cv.root->viewCamera() != cam) continue;
            Affine toScreen = cv.root->WorldToScreen(screen);
            items_.clear();
            DrawContext ctx{list, toScreen, screen, 1, frame};
            // Starts with a fresh state, so groups and clippers above the canvas object do not
            // reach it.
            Walk(*cv.object, {}, false, ctx);
            Emit(list, toScreen, screen, frame);
        }
    };
    for (const Camera* cam : cameras_) {
        if (!clear && cam->clears) clear = cam->background;
        Affine toScreen = cam->WorldToScreenAffine(screen);
        items_.clear();
        DrawContext ctx{list, toScreen, screen, 1, frame};
        // Walked anew for each camera, because clip rectangles are asked for with that camera's
        // map.
        Walk(root, {}, true, ctx);
        // Order 0 at z 5 comes before order 0 at z 2, then order 1 at z 9; stability keeps tree
        // order among ties.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.drawable->sortingOrder != b.drawable->sortingOrder)
                return a.drawable->sortingOrder < b.drawable->sortingOrder;
            return a.z > b.z;
        });
        Emit(list, toScreen, screen, frame);
        drawCanvases(cam);
    }
    drawCanvases(nullptr);  // canvases with no camera, over everything
    return clear;
}

}  // namespace engine::render
