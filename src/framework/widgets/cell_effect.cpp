/*
 * Plays a cell's press and release as two coroutines tied together by the flags pressing_in_ and
 * releasing_. The pointer handlers set the flags, the coroutines clear them, and the release waits
 * on the first. Click or failed click is settled at pointer up, before the release plays.
 */
#include "framework/widgets/cell_effect.h"

#include "engine/anim/particle_system.h"  // the curve field's codec
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace framework {

bool IsSlideAway(glm::vec2 downPosition, glm::vec2 upPosition, glm::vec2 upDelta) {
    // An up event with a zero delta is a click even 50 pixels from the press.
    const bool moving = upDelta.x != 0 || upDelta.y != 0;
    return moving && glm::distance(downPosition, upPosition) > CellEffect::kSlidePixels;
}

void CellEffect::OnPointerDown(engine::input::PointerEvent& e) {
    downPosi = e.position;
    if (pressing_in_ || releasing_) return;
    pressing_in_ = true;
    press_routine_ = Start(PressIn());
}

void CellEffect::OnPointerUp(engine::input::PointerEvent& e) {
    if (releasing_) return;
    releasing_ = true;
    release_routine_ = Start(Release(IsSlideAway(downPosi, e.position, e.delta)));
}

engine::Routine CellEffect::Animate(const engine::Curve& curve, float duration) {
    // A duration of zero takes no sample and waits no frame.
    for (float t = 0; t < duration;) {
        object().SetScale(curve.Evaluate(t / duration));
        t += runtime().time().dt;
        co_await engine::NextFrame();
    }
}

engine::Routine CellEffect::PressIn() {
    co_await Animate(curveElasticIn, durationIn);
    pressing_in_ = false;
}

engine::Routine CellEffect::Release(bool failed) {
    co_await engine::Until([this] { return !pressing_in_; });
    co_await Animate(curveElasticBack, durationBack);
    // Cleared before the callback, which therefore sees the cell ready for a new press.
    releasing_ = false;
    auto action = failed ? clickedFailedAction : clickedAction;  // the callback may replace it
    if (action) action();
}

void CellEffect::OnDisable() {
    press_routine_.Dispose();
    release_routine_.Dispose();
    // A disposed routine never reaches the line that clears its flag; left set, it would block
    // later presses.
    pressing_in_ = releasing_ = false;
}

}  // namespace framework
