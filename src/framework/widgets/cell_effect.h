#pragma once
// The press feedback of list cells: the cell's scale follows an authored curve while pressed in, and
// another on release; when the release has played, the cell's owner hears either a click or, when the
// finger slid away, a failed click.
//
// Pointer down remembers where it went down and starts the press-in unless a press-in or a release is
// playing (a press during the release is ignored). Pointer up picks the failed click when the pointer is
// moving in that event and lies more than kSlidePixels screen pixels from where it went down (strictly);
// otherwise the click. It starts the release with that choice unless one is playing (an up during it is
// ignored). The release waits for a running press-in to end, plays, then runs the chosen callback.
// Each animation samples its curve at t / duration from t = 0 while t < duration, adding the frame's game
// time after each sample and waiting a frame.
//
// Deactivating the cell stops both animations; no callback runs for them. Main thread only.
#include <functional>

#include <glm/glm.hpp>

#include "engine/anim/clip.h"
#include "engine/core/lifetime.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {
class Routine;
}

namespace framework {

class CellEffect : public engine::Component,
                   public engine::input::PointerDownHandler,
                   public engine::input::PointerUpHandler {
public:
    /// How far a moving finger may slide from where it went down and still click.
    static constexpr float kSlidePixels = 11;

    /// Scale over 0..1 of the press-in, and of the release.
    engine::Curve curveElasticIn = engine::Curve::Linear({{0, 1}, {1, 0.9f}});
    engine::Curve curveElasticBack = engine::Curve::Linear({{0, 0.9f}, {1, 1}});
    float durationIn = 0.18f;
    float durationBack = 0.3f;
    /// Set by the cell's owner; one of them runs after each completed release.
    std::function<void()> clickedAction;
    std::function<void()> clickedFailedAction;
    /// Screen position of the last press.
    glm::vec2 downPosi{0, 0};

    void OnPointerDown(engine::input::PointerEvent& e) override;
    void OnPointerUp(engine::input::PointerEvent& e) override;

    bool pressingIn() const { return pressing_in_; }
    bool releasing() const { return releasing_; }

    static void Describe(auto& s) {
        s.Field("curveElasticIn", &CellEffect::curveElasticIn)
            .Field("curveElasticBack", &CellEffect::curveElasticBack)
            .Field("durationIn", &CellEffect::durationIn)
            .Field("durationBack", &CellEffect::durationBack);
    }

protected:
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine PressIn();
    engine::Routine Release(bool failed);
    engine::Routine Animate(const engine::Curve& curve, float duration);

    bool pressing_in_ = false;
    bool releasing_ = false;
    engine::Handle press_routine_;
    engine::Handle release_routine_;
};

/// Whether a release counts as a failed click: a moving pointer more than kSlidePixels from the press.
bool IsSlideAway(glm::vec2 downPosition, glm::vec2 upPosition, glm::vec2 upDelta);

}  // namespace framework
