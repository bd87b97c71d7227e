/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and
 * rectangle. Setters that can change a size end the shared size epoch before calling Apply, so
 * rect() works sizes out afresh. LayoutTree repeats the placement from parent to child, letting
 * controllers act in between.
 */
#include "engine/scene/rect_transform.h"

#include <vector>

#include "engine/scene/object.h"

namespace engine {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
    SizesChanged();
    Apply();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    anchored_ = p;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    size_delta_ = s;
    SizesChanged();
    Apply();
}

// Solves the size formula of rect() for the delta: under a parent 800 wide with anchors 0 and 1,
// asking for 600 stores -200. The delta is what is kept, so a stretched size still follows later
// changes of the parent.
void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 parent = ParentRect().size;
    size_delta_ = size - parent * (anchor_max_ - anchor_min_);
    SizesChanged();
    Apply();
}

Rect RectTransform::ParentRect() const {
    Object* p = object().parent();
    if (p)
        if (auto* pr = p->Get<RectTransform>()) return pr->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (size_stamp_ != size_epoch_) {
        size_ = ParentRect().size * (anchor_max_ - anchor_min_) + size_delta_;
        size_stamp_ = size_epoch_;
    }
    return {-size_ * pivot_, size_};
}

// An outside move from x 10 to 25 adds 15 to the anchored position before the new place is
// computed.
void RectTransform::Apply() {
    if (placed_ && object().local().position != *placed_) anchored_ += object().local().position - *placed_;
    Rect parent = ParentRect();
    glm::vec2 lo = parent.min + parent.size * anchor_min_;
    glm::vec2 hi = parent.min + parent.size * anchor_max_;
    glm::vec2 at = lo + (hi - lo) * pivot_ + anchored_;
    object().SetLocalPosition(at);
    // Remembered after the move, so the next call doesn't take this placement for an outside one.
    placed_ = at;
}

void RectTransform::WorldCorners(glm::vec2 out[4]) const {
    Rect r = rect();
    const Affine& w = object().World();
    out[0] = w.Apply(r.min);
    out[1] = w.Apply({r.min.x, r.max().y});
    out[2] = w.Apply(r.max());
    out[3] = w.Apply({r.max().x, r.min.y});
}

bool RectTransform::ContainsWorld(glm::vec2 world) const {
    const Affine& w = object().World();
    // A scale of zero flattens the rectangle and leaves no inverse to map the point with.
    if (w.Determinant() == 0) return false;
    return rect().Contains(w.Inverse().Apply(world));
}

void RectTransform::LayoutTree(Object& root) {
    if (!root.activeInHierarchy()) return;
    if (auto* rt = root.Get<RectTransform>()) rt->Apply();
    // Controllers may add or remove components; collect them first.
    std::vector<LayoutController*> controllers;
    for (const auto& c : root.components())
        if (c->activeAndEnabled())
            if (auto* lc = c->As<LayoutController>()) controllers.push_back(lc);
    for (auto* lc : controllers) lc->LayOutSelf();
    for (auto* lc : controllers) lc->LayOutChildren();
    // Indexed, with the size read again each turn, because laying out a child may change this
    // list.
    for (std::size_t i = 0; i < root.children().size(); ++i) LayoutTree(*root.children()[i]);
}

}  // namespace engine
