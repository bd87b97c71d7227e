/*
 * Changes values over time, one step per frame. The Tweens factories build a TweenCore, usually
 * with a Track that reads and writes the value, and put it in the running list; Tween and Sequence
 * are handles sharing that core. Tick calls Advance, which calls Render to find the loop and
 * position, then ApplyAt, which drives the Track or, for a sequence, its child tweens. Killing
 * only marks a core: Tick later releases its closures and drops it. Paused and finished tweens
 * move to a second list until Wake brings them back.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

namespace detail {

namespace {

// Total() of an endless tween. Render's clamp then has no upper effect and its end test stays
// false, so such a tween completes only through Complete.
constexpr double kForever = std::numeric_limits<double>::infinity();

// A From() value as given, with how many components were given.
struct FromValue {
    glm::vec4 v{0};
    int dims = 0;
};

// One given component is spread over all: From(0.5f) on a vec3 gives (0.5, 0.5, 0.5). Otherwise
// missing ones keep the current value: (1, 2) over a current (7, 8, 9) gives (1, 2, 9).
template <class V>
V Convert(const FromValue& f, V current) {
    if constexpr (std::is_same_v<V, float>) {
        return f.v.x;
    } else {
        V out = current;
        for (int i = 0; i < V::length(); ++i) out[i] = f.dims == 1 ? f.v.x : (i < f.dims ? f.v[i] : current[i]);
        return out;
    }
}

// Callbacks run in the middle of the frame pass, so a std::exception is logged here and does not
// cut off the tweens still to be advanced.
void Run(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error("tween {} callback failed: {}", what, e.what());
    }
}

}  // namespace

/// What a tween changes. Begin reads the start; Apply sets the value for progress p (0..1 of one loop,
/// already mirrored for yoyo) with `eased` = ease(p), in the given incremental cycle.
class Track {
public:
    // Render calls Begin once, when the delay has passed, and before any Apply. Rewinding does not
    // call it again, so a replay uses the start value first read.
    virtual ~Track() = default;
    virtual void Begin(const std::optional<FromValue>& from, bool relative) = 0;
    virtual void Apply(float eased, float p, int cycle) = 0;
};

template <class V>
class ValueTrack final : public Track {
public:
    ValueTrack(std::function<V()> get, std::function<void(V)> set, V to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin(const std::optional<FromValue>& from, bool relative) override {
        // Read at Begin and not when the tween is made, so a tween placed after another on the
        // same value starts where that one left it.
        start_ = from ? Convert<V>(*from, get_()) : get_();
        end_ = relative ? start_ + to_ : to_;
    }
    void Apply(float eased, float p, int cycle) override {
        // Incremental loops shift both ends by the whole distance per cycle: from 0 to 10, cycle 2
        // runs from 20 to 30. Other loop types pass cycle 0.
        V d = end_ - start_;
        V s = start_ + d * static_cast<float>(cycle);
        V e = end_ + d * static_cast<float>(cycle);
        // The ends are set as given, not computed, so that a finished tween sits exactly on its value.
        if (p >= 1)
            set_(e);
        else if (p <= 0)
            set_(s);
        else
            set_(s + (e - s) * eased);
    }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V to_, start_{}, end_{};
};

/// Shakes and punches: an offset from the start that dies down to nothing at the end.
class OffsetTrack final : public Track {
public:
    using Offset = std::function<glm::vec3(float p)>;
    OffsetTrack(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, Offset offset)
        : get_(std::move(get)), set_(std::move(set)), offset_(std::move(offset)) {}
    // From values and the relative flag have no meaning for an offset and are ignored.
    void Begin(const std::optional<FromValue>&, bool) override { start_ = get_(); }
    // The offset is added to the start and not to the current value, so it cannot build up over
    // frames. The eased value is unused: the offset function shapes its own course from p.
    void Apply(float, float p, int) override { set_(p >= 1 || p <= 0 ? start_ : start_ + offset_(p)); }

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    Offset offset_;
    glm::vec3 start_{0};
};

// Moves along a straight line by the eased value and adds hops on y by the raw progress, so the
// ease changes the travel but not the rhythm of the hops.
class JumpTrack final : public Track {
public:
    JumpTrack(Ref<Object> target, glm::vec2 to, float power, int jumps)
        : target_(std::move(target)), to_(to), power_(power), jumps_(std::max(1, jumps)) {}
    void Begin(const std::optional<FromValue>& from, bool relative) override {
        start_ = from ? Convert<glm::vec2>(*from, target_->local().position) : target_->local().position;
        end_ = relative ? start_ + to_ : to_;
    }
    void Apply(float eased, float p, int cycle) override {
        glm::vec2 d = end_ - start_;
        glm::vec2 s = start_ + d * static_cast<float>(cycle), e = end_ + d * static_cast<float>(cycle);
        if (p >= 1) return target_->SetLocalPosition(e);
        if (p <= 0) return target_->SetLocalPosition(s);
        // The fraction within the current hop: with 2 jumps, p = 0.75 gives 1.5 and then 0.5, the
        // top of the second hop.
        float f = p * static_cast<float>(jumps_);
        f -= std::floor(f);
        glm::vec2 at = s + (e - s) * eased;
        // 4 * f * (1 - f) is 0 at both ends of a hop and 1 in its middle, so power is the hop's
        // height.
        at.y += power_ * 4 * f * (1 - f);
        target_->SetLocalPosition(at);
    }

private:
    Ref<Object> target_;
    glm::vec2 to_, start_{0}, end_{0};
    float power_;
    int jumps_;
};

// The state behind a tween handle. It must be owned by a shared_ptr, because it takes references
// to itself while callbacks run. It is bound to lifetimes as a Disposable, so the end of an owner
// kills it without completing it.
class TweenCore final : public Disposable, public std::enable_shared_from_this<TweenCore> {
public:
    // ---- settings
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    TweenTime time = TweenTime::Game;
    bool autoKill = true;
    std::optional<FromValue> from;
    std::unique_ptr<Track> track;

    // What it works on: watched so that it stops when the target goes; the object for KillTweensOf.
    bool hasTarget = false;
    std::weak_ptr<const bool> targetWatch;
    // Compared by address only; whether the target still lives is asked of targetWatch.
    const Object* targetObject = nullptr;

    std::vector<std::function<void()>> onStart, onUpdate, onComplete, onKill;

    // ---- sequence content
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    bool isSequence = false;
    std::vector<Entry> entries;  // sorted by `at`, stable
    // Start time of the tween last appended or inserted, where Join puts the next one.
    double lastStart = 0;
    // Set once the tween belongs to a sequence. Tick then skips it and drops it from the running
    // list, as the sequence moves it.
    TweenCore* parent = nullptr;

    // The service that advances it; null once the service has gone. `waiting`: a kept tween that is
    // paused or at its end, held by its owner outside the frame's list until it plays again.
    Tweens* service = nullptr;
    bool waiting = false;

    // ---- state
    double elapsedTime = 0;
    int dir = 1;
    bool paused = false;
    bool begun = false;
    bool completed = false;  // sits at its end
    bool finished = false;   // reached the end of the direction it plays in
    bool killed = false;

    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7.
    double Total() const { return loops < 0 ? kForever : delay + static_cast<double>(duration) * loops; }
    bool TargetGone() const { return hasTarget && !Alive(targetWatch); }

    void Dispose() override { Kill(false); }
    bool disposed() const override { return killed; }

    /// One frame of a tween that runs on its own.
    void Advance(float dt) {
        if (killed || paused || finished) return;
        auto keep = shared_from_this();  // callbacks may drop the last other owner
        Render(elapsedTime + dir * static_cast<double>(dt));
        if (killed) return;
        // Only arriving at the end can kill the tween. One that has played back to 0 is finished
        // but kept, so it can be played forward again.
        if (dir > 0 && completed) {
            finished = true;
            if (autoKill) Kill(false);
        } else if (dir < 0 && elapsedTime <= 0) {
            finished = true;
        }
    }

    /// Puts the tween at time t (delay included): sets the value, runs OnUpdate and, on arriving at the
    /// end, OnComplete.
    void Render(double t) {
        if (killed) return;
        if (TargetGone()) return Kill(false);
        // A long frame stops exactly at the end, and playing backwards stops at 0.
        t = std::clamp(t, 0.0, Total());
        elapsedTime = t;
        if (t < delay) {
            // Before the delay is over: nothing changes, except going back over a tween that has run.
            if (begun) ApplyAt(0, 0);
            completed = false;
            return;
        }
        if (!begun) {
            // Set before Begin and the callbacks, so a callback that renders this tween again does
            // not begin it twice. The start value is read before OnStart runs, so what OnStart
            // changes does not affect it.
            begun = true;
            if (track) track->Begin(from, relative);
            Fire(onStart, "start");
            // A callback may have killed the tween or destroyed its target. This is asked again
            // after each list that is followed by more work on the target.
            if (killed || TargetGone()) return Kill(false);
        }
        int loop = 0;
        double local = duration;  // time into the loop
        double lt = t - delay;
        // Without a duration there is nothing to divide by: the tween sits at the end of its last
        // loop at once.
        if (duration <= 0) {
            loop = loops > 0 ? loops - 1 : 0;
        } else if (loops > 0 && lt >= static_cast<double>(duration) * loops) {
            // At the exact end the division below would name a loop too many: duration 2, 3 loops
            // and time 6 give loop 3 at 0, the start value. This gives loop 2 at its full 2
            // seconds.
            loop = loops - 1;
        } else {
            // With duration 2, time 5 is loop 2 at 1 second.
            loop = static_cast<int>(std::floor(lt / duration));
            local = lt - static_cast<double>(duration) * loop;
        }
        ApplyAt(loop, local);
        if (killed) return;
        Fire(onUpdate, "update");
        if (killed || TargetGone()) return Kill(false);
        bool atEnd = t >= Total();
        // The flag keeps OnComplete from running again while the tween stays at its end; leaving
        // the end arms it anew.
        if (atEnd && !completed) {
            completed = true;
            Fire(onComplete, "complete");
        } else if (!atEnd) {
            completed = false;
        }
    }

    /// Sets the value at `local` seconds into loop number `loop`.
    void ApplyAt(int loop, double local) {
        // Odd loops run mirrored: with duration 2, half a second into loop 1 is position 1.5. An
        // even number of yoyo loops therefore ends on the start value.
        bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
        if (back) local = duration - local;
        // Sequences return before the ease is used, so only their children are eased.
        if (isSequence) return MoveSequence(loop, local);
        // A delayed call has no track and lives by its callbacks alone.
        if (!track) return;
        float p = duration > 0 ? static_cast<float>(local / duration) : 1.f;
        int cycle = loopType == LoopType::Incremental ? loop : 0;
        track->Apply(EaseValue(ease, p), p, cycle);
    }

    // Jumps to the end and runs OnComplete unless the tween already sits there. An endless tween
    // is killed afterwards whatever autoKill says; another is killed only with autoKill and
    // otherwise stays finished at its end.
    void Complete() {
        if (killed) return;
        auto keep = shared_from_this();
        if (loops < 0) {
            // Endless: the end of the loop it is in.
            if (!begun) Render(delay);
            if (killed) return;
            int loop = duration > 0 ? static_cast<int>(std::floor((elapsedTime - delay) / duration)) : 0;
            ApplyAt(std::max(loop, 0), duration);
            if (killed) return;
            Fire(onComplete, "complete");
            Kill(false);
            return;
        }
        dir = 1;
        Render(Total());
        if (killed) return;
        finished = true;
        if (autoKill) Kill(false);
    }

    void Kill(bool complete) {
        if (killed) return;
        auto keep = shared_from_this();
        if (complete) {
            // With autoKill off, a finite tween is completed but not yet killed, and the code
            // below kills it. An endless one has been killed inside Complete, hence the second
            // check.
            bool was = autoKill;
            autoKill = false;
            Complete();
            autoKill = was;
            if (killed) return;
        }
        // Set before anything else runs, so a callback that calls Kill again returns at once and
        // OnKill runs only once.
        killed = true;
        // Tick looks through the waiting list only when this flag is set.
        if (waiting && service) service->waiting_changed_ = true;
        for (auto& e : entries)
            if (e.tween) e.tween->Kill(false);
        Fire(onKill, "kill");
    }

    /// Back among the tweens the frame advances, when it was waiting.
    void Wake() {
        // A tween paused and resumed before the next Tick is still in the running list and not
        // marked waiting; adding it again would advance it twice per frame.
        if (waiting && !killed && service) service->Wake(shared_from_this());
    }

    /// Drops everything the tween holds (closures may hold handles to it). Only outside callbacks.
    void Release() {
        // A callback that captures its own tween's handle makes a cycle of shared ownership, and
        // clearing the closures breaks it. Children are released too, as the sequence is what
        // holds them.
        track.reset();
        onStart.clear();
        onUpdate.clear();
        onComplete.clear();
        onKill.clear();
        for (auto& e : entries)
            if (e.tween) e.tween->Release();
        entries.clear();
    }

    /// Runs a callback list; stops early when a callback kills the tween (except for the kill list itself).
    void Fire(const std::vector<std::function<void()>>& list, const char* what) {
        // Recognised by address, so callers must pass the member list itself and not a copy.
        bool whileKilled = &list == &onKill;
        // Goes by index and reads the size each time: a callback may grow the list, and what it
        // adds runs in the same pass.
        for (std::size_t i = 0; i < list.size() && (whileKilled || !killed); ++i) {
            auto fn = list[i];  // a callback may add to the list
            Run(fn, what);
        }
    }

    // ---- sequences

    void AddEntry(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        double length = 0;
        if (tween) {
            // A tween that has begun has already read its start value, which would be wrong for
            // its place in the sequence.
            if (tween->parent || tween->begun || tween->killed)
                throw UsageError("a sequence takes tweens that have not begun and are not in another sequence");
            if (tween->loops < 0) throw UsageError("a sequence cannot hold a tween that loops forever");
            tween->parent = this;
            // Delay and loops count towards the length, so set them before adding the tween: delay
            // 0.5, duration 1 and 2 loops take 2.5 seconds. Later changes do not move the entries
            // around it.
            length = tween->Total();
        }
        Entry e{at, std::move(tween), std::move(callback)};
        // upper_bound places an entry behind those with the same time, which keeps them in the
        // order they were added.
        auto pos =
            std::upper_bound(entries.begin(), entries.end(), at, [](double a, const Entry& x) { return a < x.at; });
        entries.insert(pos, std::move(e));
        // The end only moves outwards: an entry inside the existing span leaves the length alone.
        duration = std::max(duration, static_cast<float>(at + length));
    }

    int seqLoop = -1;
    double seqLocal = -1;  // where the playhead was; -1 before the first frame so callbacks at 0 run

    void MoveSequence(int loop, double local) {
        if (seqLoop < 0) seqLoop = 0;
        // Going back to an earlier loop moves straight there, without replaying the loops between.
        if (loop < seqLoop) seqLoop = loop;  // playing backwards
        // Loops passed over in this frame still run each part in order (and their callbacks).
        for (int guard = 0; seqLoop < loop && guard < 1000; ++guard) {
            bool back = loopType == LoopType::Yoyo && seqLoop % 2 == 1;
            // Finishes the loop being left. With 1-second Restart loops and a frame from 0.9 to
            // 2.1, loop 0 runs to 1 and is rewound, loop 1 runs whole and is rewound, and loop 2
            // is then placed at 0.1.
            MoveEntries(back ? 0 : duration);
            if (loopType != LoopType::Yoyo) {
                // Puts the children back to their start. Resetting the playhead to -1 then lets
                // callbacks at 0 run in the next loop. Yoyo loops skip both, because the next one
                // starts where this one ended.
                MoveEntries(0);
                seqLocal = -1;
            }
            ++seqLoop;
        }
        seqLoop = loop;
        MoveEntries(local);
    }

    // Moves the playhead to `to` and renders the children from there. Children are rendered rather
    // than advanced, so their own autoKill does not end them and they are still there for the next
    // loop.
    void MoveEntries(double to) {
        double fromT = seqLocal;
        seqLocal = to;
        if (to >= fromT) {
            // Forward in timeline order, so that a later tween on the same value reads the earlier one's end.
            for (std::size_t i = 0; i < entries.size() && !killed; ++i) {
                // A copy, because a callback may add entries and move the vector's storage.
                Entry e = entries[i];
                if (!e.tween) {
                    // Runs when the playhead passes the entry: going from 0.9 to 1 fires one at 1,
                    // and the next step, starting from 1, does not repeat it.
                    if (fromT < e.at && e.at <= to) Run(e.callback, "sequence");
                } else if (!e.tween->killed && (to >= e.at || e.tween->begun)) {
                    // Children past their end are rendered too, and Render clamps them there.
                    // Where two tweens drive one value, the later entry writes last.
                    e.tween->Render(to - e.at);
                }
            }
        } else {
            // Backwards in reverse order, so that the earlier of two tweens on one value writes
            // last. Callback entries are skipped in this direction.
            for (std::size_t i = entries.size(); i-- > 0 && !killed;) {
                Entry e = entries[i];
                if (e.tween && !e.tween->killed && e.tween->begun) e.tween->Render(std::max(0.0, to - e.at));
            }
        }
    }
};

}  // namespace detail

using detail::OffsetTrack;
using detail::TweenCore;

// ---- Tween handle

TweenCore& Tween::Core() const {
    // Setters and play controls throw on an empty handle; Kill, Complete and the queries accept
    // one.
    if (!core_) throw UsageError("empty tween handle");
    return *core_;
}

Tween& Tween::SetEase(Ease ease) {
    Core().ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    Core().delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    auto& c = Core();
    // Negative counts are stored as -1, meaning endless, and 0 becomes a single run.
    c.loops = count < 0 ? -1 : std::max(1, count);
    c.loopType = type;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    Core().relative = relative;
    return *this;
}
Tween& Tween::SetTime(TweenTime time) {
    Core().time = time;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    Core().autoKill = autoKill;
    return *this;
}
// The component count of 1 is what makes Convert spread the value over a vector.
Tween& Tween::From(float v) {
    Core().from = detail::FromValue{glm::vec4(v), 1};
    return *this;
}
Tween& Tween::From(glm::vec2 v) {
    Core().from = detail::FromValue{glm::vec4(v, 0, 0), 2};
    return *this;
}
Tween& Tween::From(glm::vec3 v) {
    Core().from = detail::FromValue{glm::vec4(v, 0), 3};
    return *this;
}
Tween& Tween::From(glm::vec4 v) {
    Core().from = detail::FromValue{v, 4};
    return *this;
}
Tween& Tween::BindTo(Lifetime& owner) {
    // Called only for its check, so an empty handle throws before anything is bound.
    Core();
    owner.Bind(core_);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    Core().onStart.push_back(std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    Core().onUpdate.push_back(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    Core().onComplete.push_back(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(CallbackList<> calls) {
    return OnComplete([calls = std::move(calls)] { calls.Invoke(); });
}
Tween& Tween::OnKill(std::function<void()> fn) {
    Core().onKill.push_back(std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}
// Only sets the flag. The next Tick moves the tween to the waiting list, from which Play wakes it.
void Tween::Pause() {
    Core().paused = true;
}
// Goes on in the current direction. A finished tween stays finished, so it needs Restart or one of
// the directed calls to move again.
void Tween::Play() {
    auto& c = Core();
    c.paused = false;
    c.Wake();
}
void Tween::PlayForward() {
    auto& c = Core();
    c.paused = false;
    c.dir = 1;
    // At the end there is nothing left to play forward, so it counts as finished at once;
    // PlayBackwards does the same at 0.
    c.finished = c.completed;
    c.Wake();
}
void Tween::PlayBackwards() {
    auto& c = Core();
    c.paused = false;
    c.dir = -1;
    c.finished = c.elapsedTime <= 0;
    c.Wake();
}
void Tween::Rewind() {
    auto& c = Core();
    if (c.killed) return;
    auto keep = core_;
    // Skipped for a tween that has not begun: without a delay, rendering time 0 would begin it and
    // read its start value too early.
    if (c.begun) c.Render(0);
    c.paused = true;
    c.dir = 1;
    c.finished = false;
    // Back to the state before the first frame, so sequence callbacks at 0 run again. The begun
    // flag stays set, so OnStart does not.
    c.seqLocal = -1;
    c.seqLoop = -1;
}
// Rewind leaves the tween paused, so it is released and woken here, unless a callback has killed
// it meanwhile.
void Tween::Restart() {
    Rewind();
    if (core_ && !core_->killed) {
        core_->paused = false;
        core_->Wake();
    }
}
void Tween::Complete() {
    if (core_) core_->Complete();
}

// An empty handle counts as done, and so does a tween that has played back to 0.
bool Tween::done() const {
    return !core_ || core_->killed || core_->finished;
}
bool Tween::killed() const {
    return !core_ || core_->killed;
}
bool Tween::isPlaying() const {
    return core_ && !core_->killed && !core_->paused && !core_->finished;
}
float Tween::duration() const {
    return core_ ? core_->duration : 0;
}
float Tween::elapsed() const {
    return core_ ? static_cast<float>(core_->elapsedTime) : 0;
}

// ---- Sequence

Sequence& Sequence::Append(const Tween& t) {
    auto& c = Core();
    double at = c.duration;
    c.AddEntry(at, t.core(), nullptr);
    c.lastStart = at;
    return *this;
}
// Starts together with the tween last appended or inserted. Intervals and callbacks do not move
// that point.
Sequence& Sequence::Join(const Tween& t) {
    auto& c = Core();
    c.AddEntry(c.lastStart, t.core(), nullptr);
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
    auto& c = Core();
    c.AddEntry(std::max(0.f, at), t.core(), nullptr);
    c.lastStart = std::max(0.f, at);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // A gap has no entry; it only pushes out the end where the next Append starts.
    Core().duration += std::max(0.f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto& c = Core();
    c.AddEntry(c.duration, nullptr, std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    Core().AddEntry(std::max(0.f, at), nullptr, std::move(fn));
    return *this;
}

// ---- Tweens

namespace {

// The track may be null, as it is for delayed calls and sequences.
std::shared_ptr<TweenCore> MakeCore(float duration, std::unique_ptr<detail::Track> track) {
    auto c = std::make_shared<TweenCore>();
    c->duration = std::max(0.f, duration);
    c->track = std::move(track);
    return c;
}

// Binds a tween to an object target: it watches the object and ends with it.
std::shared_ptr<TweenCore> OnObject(Object& o, std::shared_ptr<TweenCore> c) {
    c->hasTarget = true;
    // The watch lets Render notice a target that goes in the middle of a callback; the binding
    // below kills the tween when the lifetime ends.
    c->targetWatch = o.lifetime().Watch();
    c->targetObject = &o;
    o.lifetime().Bind(c);
    return c;
}

// Lives as long as the component but is filed under its object, so KillTweensOf on the object
// finds it.
std::shared_ptr<TweenCore> OnComponent(Component& comp, std::shared_ptr<TweenCore> c) {
    c->hasTarget = true;
    c->targetWatch = comp.lifetime().Watch();
    c->targetObject = &comp.object();
    comp.lifetime().Bind(c);
    return c;
}

// Colored and Fillable are plain interfaces with no lifetime to watch, so the target is cast
// across to its Component; one that is none is refused.
template <class I>
Component& AsComponent(I& target, const char* what) {
    auto* comp = dynamic_cast<Component*>(&target);
    if (!comp) throw UsageError(std::string(what) + " tween targets must be components");
    return *comp;
}

template <class V>
std::unique_ptr<detail::Track> Value(std::function<V()> get, std::function<void(V)> set, V to) {
    return std::make_unique<detail::ValueTrack<V>>(std::move(get), std::move(set), to);
}

// Waypoints of a shake: each one turns away from the last by about half a turn, give or take
// `randomness` degrees, shrinking towards the end when fading out; the last one is the start again.
OffsetTrack::Offset ShakeOffsets(Random& random, float duration, glm::vec2 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // Vibrato counts swings per second: 10 over 0.5 seconds makes 5 segments. At least 2 are
    // needed to have one waypoint away from the start.
    int count = std::max(2, static_cast<int>(std::ceil(static_cast<float>(std::max(1, vibrato)) * duration)));
    std::vector<glm::vec2> points;
    points.reserve(count + 1);
    points.push_back({0, 0});
    float angle = random.Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        // With 5 segments the four inner waypoints have 0.8, 0.6, 0.4 and 0.2 of the strength.
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        float rad = glm::radians(angle);
        points.push_back(glm::vec2(std::cos(rad), std::sin(rad)) * strength * fade);
        angle += 180 + random.Range(-randomness, randomness);
    }
    points.push_back({0, 0});
    // All random numbers are drawn by now, so loops and replays of one tween repeat the same
    // shake.
    return [points = std::move(points)](float p) {
        float at = p * static_cast<float>(points.size() - 1);
        // The cap keeps points[i + 1] inside the list when p reaches 1.
        auto i = std::min(static_cast<std::size_t>(at), points.size() - 2);
        float f = at - static_cast<float>(i);
        glm::vec2 o = points[i] + (points[i + 1] - points[i]) * f;
        return glm::vec3(o, 0);
    };
}

}  // namespace

Tweens::~Tweens() {
    // The runtime's lifetime has ended by now, and with it every tween bound there; what is left was bound
    // elsewhere. Stop it quietly: nothing it would call is guaranteed to stand any more.
    for (auto* list : {&running_, &waiting_})
        for (auto& c : *list) {
            // Marked directly and not through Kill, which would run callbacks. Handles that
            // outlive the service see a killed tween, and the null service makes Wake do nothing.
            c->onKill.clear();
            c->killed = true;
            c->service = nullptr;
            c->Release();
        }
}

Tweens& Tweens::Of(Runtime& runtime) {
    Tweens& t = runtime.Slot<Tweens>();
    // The first call for a runtime wires the service up, and runtime_ doubles as the mark that
    // this has been done; a second pass would advance each tween twice per frame.
    if (!t.runtime_) {
        t.runtime_ = &runtime;
        runtime.AddPass(
            Runtime::Phase::Update, [&t](const FrameTime& time) { t.Tick(time); }, runtime.lifetime());
        runtime.lifetime().Bind(std::make_shared<OnDispose>([&t] { t.KillAll(); }));
    }
    return t;
}

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    core->service = this;
    running_.push_back(core);
    return Tween(std::move(core));
}

// The old entry in the waiting list stays until the next Tick removes it, which it can tell by the
// cleared mark.
void Tweens::Wake(const std::shared_ptr<TweenCore>& core) {
    core->waiting = false;
    running_.push_back(core);
    waiting_changed_ = true;
}

void Tweens::Tick(const FrameTime& time) {
    std::size_t n = running_.size();  // tweens made during the pass start next frame
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer: callbacks may start tweens, which can move the list's storage
        // during this loop.
        auto c = running_[i];
        if (c->killed || c->parent) continue;
        c->Advance(c->time == TweenTime::Real ? time.realDt : time.dt);
    }
    // Woken and killed waiting tweens leave the waiting list before others join it, so that none is in
    // it twice.
    if (std::exchange(waiting_changed_, false))
        std::erase_if(waiting_, [](const std::shared_ptr<TweenCore>& c) {
            if (c->killed) c->Release();
            return c->killed || !c->waiting;
        });
    std::erase_if(running_, [this](const std::shared_ptr<TweenCore>& c) {
        if (c->parent) return true;
        // Released only after the loop above, when no callback of the tween is still running from
        // it.
        if (c->killed) {
            c->Release();
            return true;
        }
        // Idle tweens leave the running list and so cost nothing per frame.
        if (c->paused || c->finished) {
            c->waiting = true;
            waiting_.push_back(c);
            return true;
        }
        return false;
    });
}

Tween Tweens::Move(Object& target, glm::vec2 to, float duration) {
    Ref<Object> r(target);
    return Add(
        OnObject(target, MakeCore(duration, Value<glm::vec2>([r] { return r->local().position; },
                                                             [r](glm::vec2 v) { r->SetLocalPosition(v); }, to))));
}

// Start, target and each step are world positions, so moving a parent meanwhile does not shift the
// path.
Tween Tweens::MoveWorld(Object& target, glm::vec2 to, float duration) {
    Ref<Object> r(target);
    return Add(
        OnObject(target, MakeCore(duration, Value<glm::vec2>([r] { return r->WorldPosition(); },
                                                             [r](glm::vec2 v) { r->SetWorldPosition(v); }, to))));
}

Tween Tweens::MoveAnchored(RectTransform& target, glm::vec2 to, float duration) {
    Ref<RectTransform> r(target);
    return Add(
        OnComponent(target, MakeCore(duration, Value<glm::vec2>([r] { return r->anchoredPosition(); },
                                                                [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, to))));
}

Tween Tweens::Scale(Object& target, glm::vec3 to, float duration) {
    Ref<Object> r(target);
    return Add(OnObject(target, MakeCore(duration, Value<glm::vec3>([r] { return r->local().scale; },
                                                                    [r](glm::vec3 v) { r->SetScale(v); }, to))));
}

Tween Tweens::Scale(Object& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

// Plain interpolation of the angle with no shortest way: from 350 to 10 it turns back through 180.
Tween Tweens::Rotate(Object& target, float degrees, float duration) {
    Ref<Object> r(target);
    return Add(OnObject(target, MakeCore(duration, Value<float>([r] { return r->local().rotation; },
                                                                [r](float v) { r->SetRotation(v); }, degrees))));
}

Tween Tweens::Color(Colored& target, glm::vec4 to, float duration) {
    Component& comp = AsComponent(target, "colour");
    Colored* c = &target;  // valid while the component lives, which the tween watches
    return Add(OnComponent(comp, MakeCore(duration, Value<glm::vec4>([c] { return c->GetColor(); },
                                                                     [c](glm::vec4 v) { c->SetColor(v); }, to))));
}

Tween Tweens::Fade(Colored& target, float alpha, float duration) {
    Component& comp = AsComponent(target, "fade");
    Colored* c = &target;
    return Add(OnComponent(comp, MakeCore(duration, Value<float>([c] { return c->GetColor().a; },
                                                                 [c](float a) {
                                                                     // Reads the colour afresh at each step and replaces
                                                                     // only alpha, so changes made to red, green and blue
                                                                     // meanwhile are kept.
                                                                     glm::vec4 col = c->GetColor();
                                                                     col.a = a;
                                                                     c->SetColor(col);
                                                                 },
                                                                 alpha))));
}

Tween Tweens::Fill(Fillable& target, float to, float duration) {
    Component& comp = AsComponent(target, "fill");
    Fillable* f = &target;
    return Add(OnComponent(comp, MakeCore(duration, Value<float>([f] { return f->GetFillAmount(); },
                                                                 [f](float v) { f->SetFillAmount(v); }, to))));
}

// The owner stands in for a target: the tween stops with it. No object is recorded, so
// KillTweensOf does not find this tween.
Tween Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    Lifetime& owner) {
    auto c = MakeCore(duration, Value<float>(std::move(get), std::move(set), to));
    c->hasTarget = true;
    c->targetWatch = owner.Watch();
    owner.Bind(c);
    return Add(std::move(c));
}

// A tween with no value whose duration is the wait. With 0 seconds the call still comes in a later
// Tick and not from here, and a plain Kill before then drops it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, Lifetime& owner) {
    auto c = MakeCore(seconds, nullptr);
    c->onComplete.push_back(std::move(fn));
    owner.Bind(c);
    return Add(std::move(c));
}

namespace {
// Offsets are vec3 for positions, scales and rotations alike, so a position is widened with z = 0.
std::function<glm::vec3()> GetPosition(const Ref<Object>& r) {
    return [r] { return glm::vec3(r->local().position, 0); };
}
std::function<void(glm::vec3)> SetPosition(const Ref<Object>& r) {
    return [r](glm::vec3 v) { r->SetLocalPosition({v.x, v.y}); };
}
}  // namespace

Tween Tweens::ShakePosition(Object& target, float duration, glm::vec2 strength, int vibrato, float randomness,
                            bool fadeOut) {
    Ref<Object> r(target);
    auto offsets = ShakeOffsets(runtime_->random(), duration, strength, vibrato, randomness, fadeOut);
    auto c = MakeCore(duration, std::make_unique<OffsetTrack>(GetPosition(r), SetPosition(r), std::move(offsets)));
    c->ease = Ease::Linear;
    return Add(OnObject(target, std::move(c)));
}

Tween Tweens::ShakeScale(Object& target, float duration, glm::vec2 strength, int vibrato, float randomness,
                         bool fadeOut) {
    Ref<Object> r(target);
    auto offsets = ShakeOffsets(runtime_->random(), duration, strength, vibrato, randomness, fadeOut);
    auto c =
        MakeCore(duration, std::make_unique<OffsetTrack>([r] { return r->local().scale; },
                                                         [r](glm::vec3 v) { r->SetScale(v); }, std::move(offsets)));
    c->ease = Ease::Linear;
    return Add(OnObject(target, std::move(c)));
}

Tween Tweens::ShakeRotation(Object& target, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    Ref<Object> r(target);
    // Only x is used: the cosine of each waypoint's direction, times the strength, becomes the
    // turn in degrees.
    auto offsets = ShakeOffsets(runtime_->random(), duration, {strength, 0}, vibrato, randomness, fadeOut);
    auto c = MakeCore(duration,
                      std::make_unique<OffsetTrack>([r] { return glm::vec3(r->local().rotation, 0, 0); },
                                                    [r](glm::vec3 v) { r->SetRotation(v.x); }, std::move(offsets)));
    c->ease = Ease::Linear;
    return Add(OnObject(target, std::move(c)));
}

Tween Tweens::Jump(Object& target, glm::vec2 to, float power, int jumps, float duration) {
    auto c = MakeCore(duration, std::make_unique<detail::JumpTrack>(Ref<Object>(target), to, power, jumps));
    // Even travel by default, in step with the hops; SetEase may still change it.
    c->ease = Ease::Linear;
    return Add(OnObject(target, std::move(c)));
}

Tween Tweens::PunchScale(Object& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Object> r(target);
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = std::clamp(elasticity, 0.f, 1.f);
    auto offset = [punch, swings, back](float p) {
        // Vibrato counts half waves: 4 means out, in, out, in.
        float s = std::sin(p * std::numbers::pi_v<float> * swings);
        // Elasticity scales only the swings against the punch: 0 removes them, 1 keeps them in
        // full.
        if (s < 0) s *= back;
        // Fades linearly to nothing. With vibrato 2 and elasticity 0.5, p = 0.25 gives 0.75 of the
        // punch and p = 0.75 gives -1 * 0.5 * 0.25 = -0.125 of it.
        return punch * s * (1 - p);
    };
    auto c = MakeCore(duration, std::make_unique<OffsetTrack>([r] { return r->local().scale; },
                                                              [r](glm::vec3 v) { r->SetScale(v); }, offset));
    c->ease = Ease::Linear;
    return Add(OnObject(target, std::move(c)));
}

// Starts with length 0 and grows as entries are added. It is already running, so fill it before
// the next Tick, where an empty sequence would complete and be killed.
Sequence Tweens::MakeSequence(Lifetime& owner) {
    auto c = MakeCore(0, nullptr);
    c->isSequence = true;
    c->ease = Ease::Linear;
    owner.Bind(c);
    c->service = this;
    running_.push_back(c);
    return Sequence(std::move(c));
}

// Returns how many were killed. Tweens inside a sequence are passed over, and the sequence records
// no target, so it goes on.
int Tweens::KillTweensOf(const Object& target, bool complete) {
    int n = 0;
    // Works on a copy, since callbacks may start or wake tweens. A woken tween can be in both
    // lists; the killed check keeps it from being counted twice.
    auto list = running_;
    list.insert(list.end(), waiting_.begin(), waiting_.end());
    for (auto& c : list)
        if (!c->killed && !c->parent && c->targetObject == &target) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

// Also runs when the runtime's lifetime ends. OnKill callbacks run, OnComplete ones do not.
void Tweens::KillAll() {
    auto list = running_;
    list.insert(list.end(), waiting_.begin(), waiting_.end());
    for (auto& c : list) c->Kill(false);
}

std::size_t Tweens::live() const {
    // A kept tween waiting outside the frame's list is as alive as a running one: both are counted, so
    // that one its owner never lets go of still shows.
    const auto alive = [](const auto& c) { return !c->killed && !c->parent; };
    // A woken tween stays in the waiting list, no longer marked waiting, until the next frame tidies it.
    const auto stillWaiting = [](const auto& c) { return c->waiting && !c->killed; };
    // A sequence counts as one, whatever it holds.
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), alive) +
                                    std::count_if(waiting_.begin(), waiting_.end(), stillWaiting));
}

}  // namespace engine
