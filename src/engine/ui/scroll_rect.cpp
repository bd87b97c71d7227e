/*
 * Moves the content's anchored position in answer to drags, wheel steps, direct requests and a
 * motion step each frame. Edges are measured in viewport space while the position lives in the
 * content's parent space, so moves are converted between the two. Every move made here passes
 * through SetContentPosition, which tells the listeners. A drag records its start and places the
 * content from there; meanwhile Step only measures speed, and after release it springs or coasts
 * with that speed.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_utility.h"

namespace engine::ui {

namespace {

// How far pulled content shows when pulled `over` past its edge: less and less as it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of `over` and approaches viewSize without reaching it: 100 past
    // the edge of a 200 view shows about 43.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped approach to `target`, reaching it in about `smoothTime` seconds without overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // went past: stop on the target
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

const RectTransform& ScrollRect::viewRect() const {
    if (auto* v = viewport.get()) return *v;
    return object().Require<RectTransform>();
}

// Converts a direction and length, not a point, so translation plays no part. `content` is
// dereferenced unchecked here and in the helpers below; callers test it first.
glm::vec2 ScrollRect::ToContentParent(glm::vec2 v) const {
    glm::vec2 world = viewRect().object().World().ApplyVector(v);
    Object* parent = content->object().parent();
    return parent ? parent->World().Inverse().ApplyVector(world) : world;
}

glm::vec2 ScrollRect::ToViewport(glm::vec2 v) const {
    Object* parent = content->object().parent();
    glm::vec2 world = parent ? parent->World().ApplyVector(v) : v;
    return viewRect().object().World().Inverse().ApplyVector(world);
}

Rect ScrollRect::ContentBounds(glm::vec2 shift) const {
    glm::vec2 c[4];
    content->WorldCorners(c);
    Affine toView = viewRect().object().World().Inverse();
    glm::vec2 lo = toView.Apply(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        glm::vec2 p = toView.Apply(c[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Rect b{lo + shift, hi - lo};
    glm::vec2 view = viewRect().rect().size, pivot = content->pivot();
    for (int a = 0; a < 2; ++a)
        if (b.size[a] < view[a]) {
            // Grows short content around its pivot: 300 high in a 400 view with pivot y 1, the
            // minimum drops by 100 and the top stays put. Content that fits therefore rests at the
            // edge its pivot names.
            b.min[a] -= (view[a] - b.size[a]) * pivot[a];
            b.size[a] = view[a];
        }
    return b;
}

glm::vec2 ScrollRect::Offset(glm::vec2 shift) const {
    glm::vec2 o{0, 0};
    if (movementType == Movement::Unrestricted) return o;
    Rect b = ContentBounds(shift), v = viewRect().rect();
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a)) continue;
        // The bounds are at least as large as the view, so a gap can open on one side of an axis
        // at a time. With a view of 0..400 and bounds of 50..650 the offset is -50.
        if (b.min[a] > v.min[a])
            o[a] = v.min[a] - b.min[a];
        else if (b.max()[a] < v.max()[a])
            o[a] = v.max()[a] - b.max()[a];
    }
    return o;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 0};
    Rect b = ContentBounds({0, 0}), v = viewRect().rect();
    glm::vec2 n{0, 0};
    for (int a = 0; a < 2; ++a) {
        float room = b.size[a] - v.size[a];
        // With content 1000 and view 400 the room is 600; a content minimum 150 below the view's
        // gives 0.25. The small threshold avoids dividing by almost nothing when the content fits.
        if (room > 0.001f) n[a] = (v.min[a] - b.min[a]) / room;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    if (!content) return;
    Rect b = ContentBounds({0, 0}), v = viewRect().rect();
    glm::vec2 move{0, 0};
    for (int a = 0; a < 2; ++a) {
        float room = b.size[a] - v.size[a];
        // The inverse of normalizedPosition. `n` is not limited to 0..1, so a value outside it
        // places the content past an edge.
        if (room > 0) move[a] = (v.min[a] - n[a] * room) - b.min[a];
    }
    SetContentPosition(content->anchoredPosition() + ToContentParent(move));
    velocity_ = {0, 0};
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    // An unchanged position returns early, so listeners hear only of real moves. They run after
    // the position is set and can read the new one.
    if (p == content->anchoredPosition()) return;
    content->SetAnchoredPosition(p);
    listeners_.Invoke(normalizedPosition());
}

ScrollRect* ScrollRect::ParentScroll() const {
    // The search starts at the parent object, so a view cannot find itself and forward a drag in a
    // loop.
    Object* p = object().parent();
    return p ? p->GetInParent<ScrollRect>() : nullptr;
}

void ScrollRect::Scroll(glm::vec2 steps) {
    if (!content || !activeAndEnabled()) return;
    glm::vec2 move = -steps * scrollSensitivity;
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    glm::vec2 pos = content->anchoredPosition() + ToContentParent(move);
    // Wheel moves stop at the edges even in Elastic mode, because the whole overshoot is added
    // back; in Unrestricted mode Offset is zero.
    pos += ToContentParent(Offset(move));
    SetContentPosition(pos);
}

void ScrollRect::OnBeginDrag(input::PointerEvent& e) {
    if (!content || !activeAndEnabled()) return;
    glm::vec2 d = glm::abs(e.position - e.pressPosition);
    // The direction is judged by travel since the press, and a tie counts as vertical. If this
    // view does not scroll that way and no scroll view lies above, it takes the drag itself.
    int along = d.x > d.y ? 0 : 1;
    if (!Scrolls(along))
        if (ScrollRect* parent = ParentScroll()) {
            forward_ = Ref<ScrollRect>(parent);
            parent->OnBeginDrag(e);
            return;
        }
    e.used = true;
    glm::vec2 local;
    if (!ScreenPointToLocal(viewRect(), e.position, local)) return;
    dragging_ = true;
    velocity_ = {0, 0};
    pointer_start_ = local;
    content_start_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(input::PointerEvent& e) {
    if (auto* f = forward_.get()) return f->OnDrag(e);
    if (!dragging_ || !content) return;
    glm::vec2 local;
    if (!ScreenPointToLocal(viewRect(), e.position, local)) return;
    // Measured from the start of the drag rather than the last event, so the rubber effect does
    // not build up from one event to the next.
    glm::vec2 move = local - pointer_start_;
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    glm::vec2 pos = content_start_ + ToContentParent(move);
    // Offset expects a shift from where the content is now, not from where the drag began, hence
    // the subtraction.
    glm::vec2 over = ToContentParent(Offset(ToViewport(pos - content->anchoredPosition())));
    if (movementType == Movement::Elastic) {
        // Adding `over` alone would put the content exactly on the edge; subtracting its rubber
        // value leaves the part that shows. A pull of 100 past the edge of a 200 view ends about
        // 43 past it.
        glm::vec2 view = glm::abs(ToContentParent(viewRect().rect().size));
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0) pos[a] += over[a] - RubberDelta(over[a], view[a]);
    } else if (movementType == Movement::Clamped) {
        pos += over;
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(input::PointerEvent& e) {
    if (auto* f = forward_.get()) {
        // Cleared before the call; `f` still holds the target for this last event.
        forward_.Reset();
        return f->OnEndDrag(e);
    }
    forward_.Reset();
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    forward_.Reset();
    velocity_ = {0, 0};
    // Without this, the first drag step after enabling again would measure speed from a position
    // left over from before.
    has_prev_ = false;
}

void ScrollRect::OnUpdate(float) {
    Step(runtime().time().realDt);
}

void ScrollRect::Step(float dt) {
    // Besides skipping empty frames, this guards the division by dt below.
    if (!content || dt <= 0) return;
    glm::vec2 pos = content->anchoredPosition();
    if (!dragging_) {
        glm::vec2 over = ToContentParent(Offset({0, 0}));
        if (over != glm::vec2(0) || velocity_ != glm::vec2(0)) {
            for (int a = 0; a < 2; ++a) {
                const bool scrolls = Scrolls(a);
                // Springing comes before coasting, so an axis past its edge ignores inertia. Both
                // share velocity_, so the spring starts with the speed of the release.
                if (scrolls && movementType == Movement::Elastic && over[a] != 0) {
                    pos[a] = SmoothDamp(pos[a], pos[a] + over[a], velocity_[a], elasticity, dt);
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                } else if (scrolls && inertia) {
                    // The power makes slowing independent of frame rate: at 0.135, a speed of 1000
                    // falls to 135 after one second, however many steps that takes.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    pos[a] += velocity_[a] * dt;
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                } else {
                    velocity_[a] = 0;  // an axis that does not scroll, or one without inertia, stops
                }
            }
            if (movementType == Movement::Clamped) {
                // Tests the place the content is about to take, so it never shows past the edge,
                // and an axis that was pushed back loses its speed.
                glm::vec2 back = ToContentParent(Offset(ToViewport(pos - content->anchoredPosition())));
                pos += back;
                for (int a = 0; a < 2; ++a)
                    if (back[a] != 0) velocity_[a] = 0;
            }
            SetContentPosition(pos);
        }
    } else if (inertia && has_prev_) {
        glm::vec2 now = (pos - prev_position_) / dt;
        // Blends in the latest speed to smooth uneven pointer input: a step of 0.02 s moves the
        // estimate 20% of the way, and one of 0.1 s or longer replaces it.
        velocity_ += (now - velocity_) * std::min(1.f, dt * 10);
    }
    // Recorded on idle steps too, so a new drag has a position to measure from at its first step.
    prev_position_ = content->anchoredPosition();
    has_prev_ = true;
}

render::ClipRect ScrollRect::ClipRectOnScreen(const render::DrawContext& ctx) const {
    return ScreenBounds(viewRect(), ctx.worldToScreen);
}

bool ScrollRect::PassesHit(glm::vec2 world) const {
    return viewRect().ContainsWorld(world);
}

}  // namespace engine::ui
