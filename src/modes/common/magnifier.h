#pragma once
// The magnifier of a level screen: the hint button with the number of keys held and, when a hint would
// need a video, a video icon; it shakes now and then to draw the eye, and harder when pressed.
//
// A plain helper that a screen component holds and drives: Refresh when the keys or the offers change,
// ArmIdleShake when the screen starts and on every press, PressShake on a press. Timers and shakes end
// with the owner passed in. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::text {
class Text;
}

namespace modes {

class Magnifier {
public:
    /// Without a press the button shakes every kIdleShakeSeconds.
    static constexpr float kIdleShakeSeconds = 5.0f;
    static constexpr float kShakeSeconds = 1.0f;
    static constexpr float kIdleShakeStrength = 0.1f;
    static constexpr float kPressShakeStrength = 0.3f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;

    /// With rewarded offers open, the count shows while keys are held and the video icon when none are;
    /// with offers closed the count stays and the whole button hides (no hint can be had then).
    static void Refresh(engine::Runtime& runtime, engine::Object* button, engine::text::Text* count,
                        engine::Object* adIcon, int keys);

    /// (Re)starts the idle shake of `button`: the pending timer is dropped and a new one armed.
    void ArmIdleShake(engine::Component& owner, engine::Object& button);
    /// The shake of a press.
    static void PressShake(engine::Runtime& runtime, engine::Object& button);

private:
    engine::Handle idle_;
};

}  // namespace modes
