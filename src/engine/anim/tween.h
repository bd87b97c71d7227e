#pragma once
// Tweens: values that move from where they are to a target over time, on an ease, run by the runtime's
// Tweens service once per frame in the Update phase (after component updates, before layout).
//
//   Tweens::Of(runtime()).Move(object(), {2, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//
// Lifetime: a tween made on a target (an object, a component) is bound to the target's lifetime and
// stops, without completing, when the target is destroyed; BindTo() adds further owners (it stops when
// any of them ends). Tweens on getter/setter pairs take their owner explicitly. All tweens end with the
// runtime. A finished tween is killed unless SetAutoKill(false) was asked for.
//
// Values: start values are read when the tween begins (after its delay), unless From() gave one. A tween
// that completes sets exactly its end value (the target, or the start again after an even number of
// yoyo loops). Callbacks run on the main thread, inside the tween pass: OnStart when the tween begins,
// OnUpdate after each frame's value is set, OnComplete once when it reaches its end, OnKill once when it
// stops for any reason (after OnComplete). A callback that throws is logged; the tween goes on.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/animatable.h"

#include "engine/anim/ease.h"
#include "engine/core/lifetime.h"
#include "engine/scene/schema.h"

namespace engine {

class Object;
class Runtime;
class RectTransform;
struct FrameTime;

enum class LoopType { Restart, Yoyo, Incremental };
/// Game time stops while the game is paused (time scale 0); real time runs on (menus, pause screens).
enum class TweenTime { Game, Real };

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<LoopType, const char*> values[] = {
        {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
};

namespace detail {
class TweenCore;
}

/// A handle to a tween. Copies share the tween; dropping every handle does not stop it. An empty handle
/// reads as done; changing one throws a UsageError.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // ---- settings, chainable; meant to be given before the tween begins
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// count loops in all (1 plays once), -1 forever. Incremental moves the range on by itself each loop.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The target value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTime(TweenTime time);
    /// Whether it is killed on completing (the default); a kept tween can be played again and backwards.
    Tween& SetAutoKill(bool autoKill);
    /// Starts from this value instead of the current one (applied when the tween begins). A number fills
    /// every component; a shorter vector keeps the remaining components of the current value.
    Tween& From(float v);
    Tween& From(glm::vec2 v);
    Tween& From(glm::vec3 v);
    Tween& From(glm::vec4 v);
    /// Also stops when this lifetime ends.
    Tween& BindTo(Lifetime& owner);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    /// A callback list, run once on completion.
    Tween& OnComplete(CallbackList<> calls);
    Tween& OnKill(std::function<void()> fn);

    // ---- control
    /// Stops it; with complete, first jumps to the end (running OnComplete). Harmless when already done.
    void Kill(bool complete = false);
    void Pause();
    /// Resumes in the direction it was going.
    void Play();
    void PlayForward();
    /// Runs back towards the start; done once there (a kept tween: SetAutoKill(false)).
    void PlayBackwards();
    /// Back to the start values, paused.
    void Rewind();
    /// Back to the start and playing forward.
    void Restart();
    /// Jumps to the end (the end of the current loop for endless ones), runs OnComplete, and is killed
    /// unless kept.
    void Complete();

    // ---- state
    /// Killed, or at the end of the direction it plays in. Routines wait on this.
    bool done() const;
    bool killed() const;
    bool isPlaying() const;
    /// Seconds of one loop, without the delay.
    float duration() const;
    /// Seconds from the start (the delay included).
    float elapsed() const;
    bool valid() const { return core_ != nullptr; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    detail::TweenCore& Core() const;
    std::shared_ptr<detail::TweenCore> core_;
};

/// Tweens played one after another or side by side on one timeline. The sequence owns what it holds:
/// tweens given to it stop running on their own. Appending needs tweens that have not begun and do not
/// loop forever. Callbacks on the timeline run when the playhead passes them going forward.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    /// At the current end of the timeline.
    Sequence& Append(const Tween& t);
    /// At the start of the last appended (or inserted) tween.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float at, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
};

/// The runtime's tween service: makes tweens and runs them.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    /// The runtime's service; its pass is added on first use.
    static Tweens& Of(Runtime& runtime);

    // ---- transforms (bound to the object's lifetime)
    Tween Move(Object& target, glm::vec2 to, float duration);
    Tween MoveWorld(Object& target, glm::vec2 to, float duration);
    Tween MoveAnchored(RectTransform& target, glm::vec2 to, float duration);
    Tween Scale(Object& target, glm::vec3 to, float duration);
    Tween Scale(Object& target, float to, float duration);
    /// Degrees, counter-clockwise; no wrapping (360 turns once).
    Tween Rotate(Object& target, float degrees, float duration);

    // ---- looks (bound to the component's lifetime)
    Tween Color(Colored& target, glm::vec4 to, float duration);
    Tween Fade(Colored& target, float alpha, float duration);
    Tween Fill(Fillable& target, float to, float duration);

    /// Any number, through a getter and a setter; stops when owner ends.
    Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration, Lifetime& owner);
    /// Waits, then calls fn (a tween with nothing to move; also awaitable).
    Tween DelayedCall(float seconds, std::function<void()> fn, Lifetime& owner);

    // ---- effects: they return to the start value at the end. Randomness (degrees) seeds from the runtime.
    Tween ShakePosition(Object& target, float duration, glm::vec2 strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
    Tween ShakeScale(Object& target, float duration, glm::vec2 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
    Tween ShakeRotation(Object& target, float duration, float strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
    /// Hops to `to` (local position) in `jumps` arcs of height `power`; ends exactly on `to`.
    Tween Jump(Object& target, glm::vec2 to, float power, int jumps, float duration);
    /// Springs the scale by `punch` and back; elasticity 0..1 is how far it swings past the start.
    Tween PunchScale(Object& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    /// An empty sequence; add to it before the next frame.
    Sequence MakeSequence(Lifetime& owner);

    /// Kills every tween made on this object (or a component of it); returns how many.
    int KillTweensOf(const Object& target, bool complete = false);
    void KillAll();

    /// Tweens alive on their own (sequences count once), for leak checks. A kept tween that is paused or
    /// has reached its end waits with its owner outside the frame's list, and is counted all the same.
    std::size_t live() const;

private:
    friend class detail::TweenCore;
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    void Tick(const FrameTime& time);
    /// Puts a waiting tween back among those the frame advances.
    void Wake(const std::shared_ptr<detail::TweenCore>& core);

    Runtime* runtime_ = nullptr;
    // What the frame advances, and the kept tweens that wait (paused or at their end) and cost nothing
    // per frame until they are played again.
    std::vector<std::shared_ptr<detail::TweenCore>> running_, waiting_;
    bool waiting_changed_ = false;
};

}  // namespace engine
