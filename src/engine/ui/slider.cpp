/*
 * Pointer input becomes a fraction along the track, then a value, and SetValue is where that value
 * is clamped, stored, drawn and announced. Drawing goes the other way, from value back to fraction
 * to anchors, so a reversed direction is mirrored once on each path. Presses and drags both pass
 * through SetFromPointer and are ignored while the slider is not interactable.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_utility.h"

namespace engine::ui {

namespace {
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f), notify);
}

void Slider::SetValue(float v, bool notify) {
    // Bounds may be given in either order: with min 10 and max 0, the value 12 becomes 10.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since the range or direction may differ from when the
    // anchors were last set.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(v);
        listeners_.Invoke(v);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value loaded straight into value_ within range and places the visuals, without
    // callbacks.
    SetValue(value_, false);
}

const RectTransform& Slider::Track() const {
    for (const auto* r : {handleRect.get(), fillRect.get()})
        if (r && r->object().parent())
            if (auto* track = r->object().parent()->Get<RectTransform>()) return *track;
    return object().Require<RectTransform>();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Vertical(direction) ? 1 : 0;
    bool rev = Reversed(direction);
    if (auto* fill = fillRect.get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        // At n = 0.3 a reversed fill spans 0.7 to 1, a normal one 0 to 0.3.
        if (rev)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = handleRect.get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        lo[axis] = hi[axis] = rev ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const input::PointerEvent& e) {
    const RectTransform& track = Track();
    glm::vec2 local;
    if (!ScreenPointToLocal(track, e.position, local)) return;
    Rect r = track.rect();
    int axis = Vertical(direction) ? 1 : 0;
    if (r.size[axis] <= 0) return;
    float n = (local[axis] - r.min[axis]) / r.size[axis];
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(input::PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnBeginDrag(input::PointerEvent& e) {
    e.used = true;  // the drag is ours, not a scroll view's above
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(input::PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine::ui
