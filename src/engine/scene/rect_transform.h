#pragma once
// A rectangle laid out inside its parent's rectangle by anchors, as interface widgets are. The object's
// local position is the pivot's place in the parent; the rectangle is measured from the pivot, in the
// parent's units (canvas pixels under a canvas). Objects without a RectTransform under a rectangle see a
// parent rectangle of no size at their parent's origin.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

/// Components that size their own rectangle or place their children's (layout groups, size fitters, the
/// interface root). LayoutTree calls them on each active object, after the object's rectangle is placed
/// and before its children are: first LayOutSelf on every controller of the object, then LayOutChildren.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void LayOutSelf() {}
    virtual void LayOutChildren() {}
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchor_min_; }
    glm::vec2 anchorMax() const { return anchor_max_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchored_; }
    glm::vec2 sizeDelta() const { return size_delta_; }

    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 p);
    void SetSizeDelta(glm::vec2 s);
    /// Sets the size along the axes that are not stretched by the anchors (Unity-style SetSize).
    void SetSize(glm::vec2 size);

    /// The rectangle relative to the pivot, in local units.
    Rect rect() const;
    glm::vec2 size() const { return rect().size; }

    /// The rectangle of the parent that this one is laid out in.
    Rect ParentRect() const;
    /// Puts the object where its anchors say; run by the layout pass and by every setter. When the object
    /// was moved by other means since the last time (a drag, a tween, a world placement), that move is
    /// taken into the anchored position first, so it sticks instead of being undone by the next layout.
    void Apply();

    /// World positions of the four corners: bottom left, top left, top right, bottom right.
    void WorldCorners(glm::vec2 out[4]) const;
    /// Whether a world point falls inside the rectangle.
    bool ContainsWorld(glm::vec2 world) const;

    /// Lays out a subtree top-down (the frame's layout pass calls it on the root), running the enabled
    /// LayoutControllers it meets.
    static void LayoutTree(Object& root);

    /// Some rectangle's size, anchors or parent may have changed: sizes are worked out afresh when next
    /// asked. The setters, reparenting and adding or destroying components say so themselves.
    static void SizesChanged() { ++size_epoch_; }

protected:
    void OnCreate() override {
        SizesChanged();
        Apply();
    }
    bool wantsUpdate() const override { return false; }

private:
    glm::vec2 anchor_min_{0.5f, 0.5f};
    glm::vec2 anchor_max_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchored_{0, 0};
    glm::vec2 size_delta_{100, 100};
    // A size depends on every rectangle above it. It is kept until any size in the process changes, so
    // that a settled interface asks its parents once rather than up the whole chain on every call.
    inline static std::uint64_t size_epoch_ = 1;
    mutable std::uint64_t size_stamp_ = 0;
    mutable glm::vec2 size_{0, 0};
    /// Where Apply last put the object, in its parent's space.
    std::optional<glm::vec2> placed_;
};

}  // namespace engine
