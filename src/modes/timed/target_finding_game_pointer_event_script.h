#pragma once
// The timed board's click source: a tap on the board becomes one PointerClick message for each
// picture or highlight marker under the finger (below this object, not the object itself), so a tap
// over a picture and a marker is judged twice, once for each. Each message carries the hit object as
// sender and its name as sender name, and the tap's world position.
//
// Put it on an object that takes touches (the scroll content's backdrop) above the board's pictures and
// markers; drags still go to the scroll view above it. Main thread only.
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace modes {

class TargetFindingGamePointerEventScript : public engine::Component, public engine::input::PointerClickHandler {
public:
    void OnPointerClick(engine::input::PointerEvent& e) override;

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes
