#pragma once
// A view that scrolls its content by drags. The content's rectangle moves inside the viewport's (the
// scroll view's own rectangle when no viewport is set); drawing below the viewport is clipped to it and
// hits outside it are refused.
//
// Drags: the scroll view takes begin-drag/drag/end-drag. Children that take clicks (buttons in a list)
// still get their clicks when the touch does not move past the drag threshold, since clicks and drags go
// to the first ancestor that handles each. A drag mostly along an axis this view does not scroll goes to
// the nearest scroll view above instead, for the whole drag (a vertical list in a horizontal pager).
//
// Movement: Elastic lets the content be pulled past its edges, resisting more the farther it goes, and
// springs back in `elasticity` seconds; Clamped stops at the edges; Unrestricted never stops. With inertia
// the content coasts after a drag, its speed multiplied by `decelerationRate` every second. The motion
// runs on real time (it goes on while the game is paused), once per frame in the update phase.
#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/listeners.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public input::BeginDragHandler,
                   public input::DragHandler,
                   public input::EndDragHandler,
                   public render::Clipper,
                   public RaycastFilter {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    /// Seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the coasting speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas pixels per wheel step.
    float scrollSensitivity = 20;
    /// Called with the normalized position whenever the content moves.
    Handle OnValueChanged(std::function<void(glm::vec2)> fn, Lifetime& owner) {
        return listeners_.Add(std::move(fn), owner);
    }

    /// 0 at the left/bottom edge, 1 at the right/top; 0 along an axis where the content fits.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 n);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    /// Coasting speed in the content's parent units per second.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }
    /// Moves by wheel steps (positive y scrolls the content down into view, like a wheel turned up).
    void Scroll(glm::vec2 steps);

    const RectTransform& viewRect() const;

    void OnBeginDrag(input::PointerEvent& e) override;
    void OnDrag(input::PointerEvent& e) override;
    void OnEndDrag(input::PointerEvent& e) override;
    render::ClipRect ClipRectOnScreen(const render::DrawContext& ctx) const override;
    bool PassesHit(glm::vec2 world) const override;

    /// One frame of motion (springing back, coasting); the update hook calls it with the real frame time.
    void Step(float dt);

    static void Describe(auto& s) {
        s.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Action("StopMovement", &ScrollRect::StopMovement);
    }

protected:
    void OnUpdate(float dt) override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's bounds in viewport space, grown to the view's size where it is smaller.
    Rect ContentBounds(glm::vec2 shift) const;
    /// How far the content must move (viewport space) to be back inside, were it moved by `shift`.
    glm::vec2 Offset(glm::vec2 shift) const;
    /// Vectors between viewport space and the content's parent space (where its position lives).
    glm::vec2 ToContentParent(glm::vec2 v) const;
    glm::vec2 ToViewport(glm::vec2 v) const;
    void SetContentPosition(glm::vec2 p);
    ScrollRect* ParentScroll() const;

    glm::vec2 velocity_{0, 0};
    bool dragging_ = false;
    Ref<ScrollRect> forward_;        // the scroll view above that takes this drag
    glm::vec2 pointer_start_{0, 0};  // viewport space
    glm::vec2 content_start_{0, 0};
    glm::vec2 prev_position_{0, 0};
    bool has_prev_ = false;
    Listeners<glm::vec2> listeners_;
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::ScrollRect::Movement> {
    static constexpr std::pair<ui::ScrollRect::Movement, const char*> values[] = {
        {ui::ScrollRect::Movement::Unrestricted, "Unrestricted"},
        {ui::ScrollRect::Movement::Elastic, "Elastic"},
        {ui::ScrollRect::Movement::Clamped, "Clamped"}};
};
}  // namespace engine
