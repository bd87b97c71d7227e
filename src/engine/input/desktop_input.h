#pragma once
// Plays a phone on a desktop: turns the window's raw mouse, wheel, key and focus events into touches,
// acceleration, the back key and background/foreground, through the same injection calls that any
// other input source uses (Touches).
//
//  - the left mouse button is one finger (id 0); the cursor hovers as the pointer.
//  - each wheel step is a real two-finger pinch about the cursor: fingers 1 and 2 go down on either
//    side of it, move apart (wheel away from the user: zoom in) or together (zoom out) over a few
//    frames and lift; steps that come while a pinch runs extend it. The game sees two touches and
//    their drags; being two fingers, a pinch never taps anything.
//  - arrow keys tilt the phone toward their side while held, turning the pull of gravity with it, and it
//    comes back upright when they are released. Rest is (0, -1, 0): a phone held upright, gravity
//    pulling down its screen. Held long enough, Up lays it on its back facing the sky (0, 0, -1), Down
//    face to the ground (0, 0, 1), Left and Right on that side (-1, 0, 0) and (1, 0, 0); a short press
//    is a small nudge. Two arrows at once tip it toward a corner.
//  - space shakes: about 0.3 s of large alternating acceleration on top of the tilt.
//  - Escape is the back key, held while it is held.
//  - losing focus or being minimised sends the app to the background; it comes back when it has focus
//    and is not minimised.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/window/raw_events.h"

namespace engine {
class Runtime;
}

namespace engine::input {

class Touches;

/// The window's events are the input: mouse, wheel, keys, focus and minimising.
using RawInputEvent = window::RawEvent;

class DesktopInput {
public:
    /// Rest: a phone held upright.
    static constexpr glm::vec3 kResting{0, -1, 0};
    static constexpr float kMaxTilt = 90;    ///< degrees an arrow tips the phone when held
    static constexpr float kTiltRate = 120;  ///< degrees per second towards the held tilt
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 2.5f;  ///< g
    static constexpr float kShakeFlip = 0.05f;     ///< seconds between reversals
    /// Pinch geometry at the 720x1280 layout (scaled with the screen like the drag threshold).
    static constexpr float kPinchStartGap = 200;  ///< px between the fingers when they go down
    static constexpr float kPinchMinGap = 40;
    static constexpr float kPinchStep = 60;  ///< px the gap changes per wheel step
    static constexpr int kPinchFramesPerStep = 4;

    /// Gravity as a phone tipped by `degrees` feels it: x rolls it toward its right side, y tips its top
    /// away from the player. It pulls along x when rolled, along z when tipped, and always at one g.
    static glm::vec3 TiltedGravity(glm::vec2 degrees);

    /// Feeds the runtime's touches until this object is destroyed or the runtime ends.
    explicit DesktopInput(Runtime& runtime);
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    /// Takes one raw event; call between frames, in the order the window delivered them.
    void Handle(const RawInputEvent& e);

    bool pinching() const { return pinch_.active; }

private:
    void Tick(float dt);
    void TickPinch();
    void UpdateFocus();
    float scale() const;

    Runtime& runtime_;
    Touches& touches_;
    Lifetime lifetime_;
    bool mouse_down_ = false;
    bool focused_ = true, minimized_ = false, background_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false, escape_ = false;
    glm::vec2 tilt_{0, 0};  ///< degrees: x toward the right side, y top away from the player
    float shake_left_ = 0;
    struct Pinch {
        bool active = false;
        glm::vec2 center{0, 0};
        float gap = 0;
        float travel = 0;  // gap change still to make: positive apart, negative together
    } pinch_;
    float pending_steps_ = 0;
    glm::vec2 wheel_at_{0, 0};
};

}  // namespace engine::input
