#pragma once
// The state of the device's input for the current frame: touches, acceleration, the back key, the
// pointer (a mouse cursor, when there is one), and the app going to the background and back.
//
// Everything that produces input (the desktop mapping, the test driver, a replay) calls the same
// injection functions below. Injected events queue up and are folded into the touches at the start of
// the next frame's Input phase, in order. A finger is Began for exactly one frame, as on a phone: one
// that goes down and up before a frame runs is Began in one frame and Ended in the next. Moves within a
// frame merge into one Moved with the summed delta, and a lift may end a frame the finger moved in
// (Ended, with that delta).
//
// One instance per runtime: Touches::Of(runtime) (which also installs the input pass).
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/input/listeners.h"

namespace engine {
class Runtime;
}

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0, 0};       ///< screen pixels, top-left origin
    glm::vec2 delta{0, 0};          ///< movement since the last frame, pixels
    glm::vec2 startPosition{0, 0};  ///< where it went down
    TouchPhase phase = TouchPhase::Began;
};

class Touches {
public:
    /// The runtime's touches; installs the input pass (touches, then pointer events) on first use.
    static Touches& Of(Runtime& runtime);

    // ---- this frame's state
    /// Touches of this frame, in the order they went down; Ended and Canceled ones are still listed in
    /// the frame they end.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    /// The touch with this id this frame, or null.
    const Touch* Find(int id) const;
    /// Device acceleration in g, device axes (x right, y up the screen, z out of it). At rest upright,
    /// (0, -1, 0).
    glm::vec3 acceleration() const { return acceleration_; }
    /// The back key is down in this frame: held since an earlier one, or pressed since the last frame
    /// (a press let go within one frame still counts for that frame).
    bool backHeld() const { return back_held_; }
    /// Where the pointer is: the latest touch, or the cursor when one hovers.
    glm::vec2 pointerPosition() const { return pointer_; }
    /// A cursor hovers over the screen without touching (desktop mouse).
    bool hovering() const { return hovering_; }
    bool inBackground() const { return background_; }

    /// Called in the Input phase when the app goes to the background (touches are canceled first) or
    /// comes back; bound to the owner's lifetime.
    Handle OnBackground(std::function<void()> fn, Lifetime& owner) { return on_background_.Add(std::move(fn), owner); }
    Handle OnForeground(std::function<void()> fn, Lifetime& owner) { return on_foreground_.Add(std::move(fn), owner); }

    // ---- injection: the one way input gets in
    /// A finger goes down. Ignored while in the background or when that id is already down.
    void InjectDown(int id, glm::vec2 position);
    /// A finger that is down moves (ignored for unknown ids).
    void InjectMove(int id, glm::vec2 position);
    /// A finger lifts.
    void InjectUp(int id, glm::vec2 position);
    /// A finger is taken away by the system (no click, no tap).
    void InjectCancel(int id);
    /// The cursor moves over the screen (it starts hovering), or leaves it.
    void MovePointer(glm::vec2 position);
    void PointerLeft();
    /// Takes effect at once.
    void SetAcceleration(glm::vec3 g) { acceleration_ = g; }
    /// The back key goes down and comes up again: down for one frame.
    void PressBack();
    /// The back key goes down and stays down, or comes up.
    void HoldBack(bool down);
    void SendBackground();
    void SendForeground();

    /// Work that feeds input and must run every frame just before the touches are folded (the desktop
    /// mapping's pinch and tilt); called with the real frame time.
    Handle OnBeforeFrame(std::function<void(float)> fn, Lifetime& owner) {
        return before_frame_.Add(std::move(fn), owner);
    }

    /// Runs the feeders and folds the queued events into this frame's state; the input pass calls it.
    void BeginFrame(float realDt);

private:
    enum class Kind { Down, Move, Up, Cancel, Pointer, PointerLeft, Back, BackDown, BackUp, Background, Foreground };
    struct Pending {
        Kind kind;
        int id = 0;
        glm::vec2 position{0, 0};
    };
    Touch* FindMutable(int id);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Pending& p, std::vector<bool>& notices);

    std::vector<Touch> touches_;
    std::vector<Pending> queue_;
    glm::vec3 acceleration_{0, -1, 0};
    glm::vec2 pointer_{0, 0};
    bool hovering_ = false;
    bool back_held_ = false;  // in this frame
    bool back_down_ = false;  // until it comes up
    bool background_ = false;
    Listeners<> on_background_, on_foreground_;
    Listeners<float> before_frame_;
};

}  // namespace engine::input
