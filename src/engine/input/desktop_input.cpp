/*
 * Turns raw window events into touch, tilt and focus input for the game. Handle applies button,
 * pointer, back key and focus changes at once, but only notes arrows, shakes and wheel steps as
 * state. Tick, called before each frame, spends that state: it eases the tilt, adds any shake, and
 * moves a pinch on by one stage. Focus and minimising are folded into one background flag, so the
 * app hears only real changes.
 */
#include "engine/input/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"

namespace engine::input {

namespace {
constexpr int kLeft = 1, kRight = 2;  // the pinch fingers
}

DesktopInput::DesktopInput(Runtime& runtime) : runtime_(runtime), touches_(Touches::Of(runtime)) {
    // The subscription hangs on the lifetime_ member, because the callback captures this and must
    // not outlive the object.
    touches_.OnBeforeFrame([this](float dt) { Tick(dt); }, lifetime_);
}

// The tighter side decides: 1080x1920 gives 1.5, while a wide 1440x1280 stays at 1.
float DesktopInput::scale() const {
    glm::vec2 s = runtime_.screen();
    return std::min(s.x / 720.0f, s.y / 1280.0f);
}

void DesktopInput::Handle(const RawInputEvent& e) {
    using K = RawInputEvent::Type;
    switch (e.type) {
        case K::MouseDown:
            // A press while finger 0 is already down is dropped, so each down is matched by one up
            // or cancel.
            if (e.button != 0 || mouse_down_) return;
            mouse_down_ = true;
            touches_.MovePointer(e.position);
            touches_.InjectDown(0, e.position);
            return;
        case K::MouseUp:
            // After a focus loss has cancelled the press, the late button up finds mouse_down_
            // false and is ignored.
            if (e.button != 0 || !mouse_down_) return;
            mouse_down_ = false;
            touches_.InjectUp(0, e.position);
            touches_.MovePointer(e.position);
            return;
        case K::MouseMove:
            touches_.MovePointer(e.position);
            if (mouse_down_) touches_.InjectMove(0, e.position);
            return;
        case K::MouseLeave:
            // With the button held, leaving the window does not end the hover, as the drag is
            // still going on.
            if (!mouse_down_) touches_.PointerLeft();
            return;
        case K::Wheel:
            // The first step fixes the centre. Steps that join a waiting or running pinch leave it
            // alone, or the fingers would jump with the cursor.
            if (!pinch_.active && pending_steps_ == 0) wheel_at_ = e.position;
            pending_steps_ += e.wheel.y;
            return;
        case K::KeyDown:
        case K::KeyUp: {
            bool held = e.type == K::KeyDown;
            if (e.key == "Left") left_ = held;
            if (e.key == "Right") right_ = held;
            if (e.key == "Up") up_ = held;
            if (e.key == "Down") down_ = held;
            // Key repeats are ignored, so holding Space gives one shake; a fresh press restarts
            // the full time.
            if (held && !e.repeat && e.key == "Space") shake_left_ = kShakeSeconds;
            // Comparing with escape_ keeps holds and releases paired: an Escape let go after focus
            // was lost does not release twice.
            if (e.key == "Escape" && !e.repeat && held != escape_) touches_.HoldBack(escape_ = held);
            return;
        }
        case K::FocusLost:
            focused_ = false;
            left_ = right_ = up_ = down_ = false;  // key ups go elsewhere now
            if (escape_) touches_.HoldBack(escape_ = false);
            // A cancel, not an up, because the dispatcher clicks only on an ended touch. It goes
            // out before UpdateFocus reports the background.
            if (mouse_down_) touches_.InjectCancel(0);
            mouse_down_ = false;
            UpdateFocus();
            return;
        case K::FocusGained:
            focused_ = true;
            UpdateFocus();
            return;
        case K::Minimised:
            minimized_ = true;
            UpdateFocus();
            return;
        case K::Restored:
            minimized_ = false;
            UpdateFocus();
            return;
        case K::Resized:
        case K::Quit:
            return;  // the window's owner handles these
    }
}

// Losing focus, minimising, restoring and regaining focus in turn sends one background at the
// first event and one foreground at the last.
void DesktopInput::UpdateFocus() {
    bool background = !focused_ || minimized_;
    if (background == background_) return;
    background_ = background;
    if (background)
        touches_.SendBackground();
    else
        touches_.SendForeground();
}

// The result has length one for any angles. (0, 0) gives (0, -1, 0), (90, 0) gives (1, 0, 0) and
// (0, 90) gives (0, 0, -1).
glm::vec3 DesktopInput::TiltedGravity(glm::vec2 degrees) {
    const glm::vec2 r = glm::radians(degrees);
    return {std::sin(r.x), -std::cos(r.x) * std::cos(r.y), -std::cos(r.x) * std::sin(r.y)};
}

void DesktopInput::Tick(float dt) {
    // The tilt turns at a steady rate toward what the arrows hold, so a tap of a key is a small nudge.
    const glm::vec2 target{(right_ ? kMaxTilt : 0.0f) - (left_ ? kMaxTilt : 0.0f),
                           (up_ ? kMaxTilt : 0.0f) - (down_ ? kMaxTilt : 0.0f)};
    const glm::vec2 to = target - tilt_;
    const float step = kTiltRate * dt;
    // At 60 frames a second a step is 2 degrees, so a full 90 takes 0.75 s. Landing on the target
    // when it is within a step prevents overshoot, and also keeps normalize away from a zero
    // vector.
    tilt_ = glm::length(to) <= step ? target : tilt_ + glm::normalize(to) * step;
    glm::vec3 a = TiltedGravity(tilt_);
    if (shake_left_ > 0) {
        float elapsed = kShakeSeconds - shake_left_;
        // The sign flips every 0.05 s, starting positive. An upright phone first reads (2.5, -2.5,
        // 0), then (-2.5, 0.5, 0).
        float sign = static_cast<int>(elapsed / kShakeFlip) % 2 == 0 ? 1.0f : -1.0f;
        a += glm::vec3(sign * kShakeStrength, -sign * kShakeStrength * 0.6f, 0);
        shake_left_ -= dt;
    }
    touches_.SetAcceleration(a);
    TickPinch();
}

// Runs one stage per frame: fingers down, then moves, then lift. At scale 1 a single step inwards
// or outwards is one down frame, four moves of 15 px and one lift frame.
void DesktopInput::TickPinch() {
    float k = scale();
    auto place = [&](float gap) {
        glm::vec2 half{gap * 0.5f, 0};
        return std::pair{pinch_.center - half, pinch_.center + half};
    };
    if (!pinch_.active) {
        // Opposite steps that cancel out within a frame start no pinch.
        if (pending_steps_ == 0) return;
        // Zooming out starts wide so the fingers have room to come together.
        pinch_.active = true;
        pinch_.center = wheel_at_;
        pinch_.gap = (pending_steps_ > 0 ? kPinchStartGap : kPinchStartGap * 2) * k;
        pinch_.travel = pending_steps_ * kPinchStep * k;
        pending_steps_ = 0;
        auto [a, b] = place(pinch_.gap);
        touches_.InjectDown(kLeft, a);
        touches_.InjectDown(kRight, b);
        return;
    }
    // New steps add to what is left, so turning the wheel back first eats up the remaining travel
    // and then reverses the fingers.
    pinch_.travel += pending_steps_ * kPinchStep * k;
    pending_steps_ = 0;
    float perFrame = kPinchStep * k / kPinchFramesPerStep;
    // A tolerance rather than zero, since repeated subtraction of floats may leave a crumb. The
    // lift gets a frame of its own, after the last move.
    if (std::abs(pinch_.travel) < 1e-3f) {
        auto [a, b] = place(pinch_.gap);
        touches_.InjectUp(kLeft, a);
        touches_.InjectUp(kRight, b);
        pinch_ = {};
        return;
    }
    float move = std::clamp(pinch_.travel, -perFrame, perFrame);
    float gap = std::max(pinch_.gap + move, kPinchMinGap * k);
    // At the smallest gap the rest of the travel is thrown away; otherwise the fingers would stay
    // down with no room to move. From 400 px, six steps together reach the 40 px limit.
    pinch_.travel = gap == kPinchMinGap * k ? 0 : pinch_.travel - move;
    pinch_.gap = gap;
    auto [a, b] = place(gap);
    touches_.InjectMove(kLeft, a);
    touches_.InjectMove(kRight, b);
}

}  // namespace engine::input
