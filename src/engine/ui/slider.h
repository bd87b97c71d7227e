#pragma once
// A value between min and max set by touching or dragging along the slider. The fill rectangle is
// stretched from the start to the value and the handle is anchored at the value, both inside their
// parent's rectangle (the track); a touch maps to a value along the handle's track, or the fill's, or the
// slider's own rectangle. onValueChanged passes the new value after each change.
#include "engine/scene/schema.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Slider : public Selectable,
               public input::BeginDragHandler,
               public input::DragHandler,
               public input::EndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    /// Values snap to whole numbers.
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    CallbackList<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds, with wholeNumbers), moves the fill and handle, and notifies on a change.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

    Handle OnValueChanged(std::function<void(float)> fn, Lifetime& owner) {
        return listeners_.Add(std::move(fn), owner);
    }

    void OnPointerDown(input::PointerEvent& e) override;
    void OnBeginDrag(input::PointerEvent& e) override;
    void OnDrag(input::PointerEvent& e) override;
    void OnEndDrag(input::PointerEvent&) override {}

    static void Describe(auto& s) {
        s.template Inherit<Selectable>()
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("direction", &Slider::direction)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Field("value", &Slider::value_)
            .Action("SetValue", &Slider::SetValueFromAction);
    }

protected:
    void OnEnable() override;

private:
    void SetValueFromAction(float v) { SetValue(v); }
    void SetFromPointer(const input::PointerEvent& e);
    void UpdateVisuals();
    const RectTransform& Track() const;

    float value_ = 0;
    Listeners<float> listeners_;
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::Slider::Direction> {
    static constexpr std::pair<ui::Slider::Direction, const char*> values[] = {
        {ui::Slider::Direction::LeftToRight, "LeftToRight"},
        {ui::Slider::Direction::RightToLeft, "RightToLeft"},
        {ui::Slider::Direction::BottomToTop, "BottomToTop"},
        {ui::Slider::Direction::TopToBottom, "TopToBottom"}};
};
}  // namespace engine
