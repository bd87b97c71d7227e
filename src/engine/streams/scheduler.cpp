/*
 * Keeps each subscription to a frame or timer source as a step function in a list for its phase.
 * The Scheduler's methods only build streams; subscribing to one adds an entry, with its own state
 * such as a due time, to the shared Core. A tick passes the clock to the steps, then drops those
 * that finished or whose chain has ended. Delay reaches the same lists through After.
 */
#include "engine/streams/scheduler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/error.h"

namespace engine {

namespace {

using detail::ChainPtr;

// With due at 1.0, a clock of 0.9999995 is enough and 0.99999 is not.
bool Reached(double clock, double due) {
    return clock + detail::kTimeSlack >= due;
}

}  // namespace

// Streams and contexts hold this weakly, so it goes with the Scheduler, waiting steps included,
// and a later subscription adds nothing.
class Scheduler::Core final : public detail::StreamContext {
public:
    /// One step of a subscription, run in each tick of its phase; false when it has finished.
    using Step = std::function<bool(const FrameTime&, detail::Chain&)>;

    explicit Core(MainThreadQueue& queue) : queue_(queue) {}

    void Add(FramePhase phase, const ChainPtr& chain, bool timer, Step step) {
        if (chain->disposed()) return;
        List(phase).push_back(std::make_shared<Entry>(Entry{chain, std::move(step), tick_, timer}));
    }

    void Tick(FramePhase phase, const FrameTime& time) {
        if (ticking_) throw UsageError("Scheduler::Tick called from inside a tick");
        ticking_ = true;
        ++tick_;
        // Set before the steps run, so a timer made in a callback counts from this tick's clock.
        now_ = time;
        auto& list = List(phase);
        // Entries added by callbacks go to the back and wait for a later tick, so only the first n are due.
        for (std::size_t i = 0, n = list.size(); i < n; ++i) {
            auto entry = list[i];  // a callback may grow the list
            if (entry->finished || entry->born >= tick_) continue;
            detail::Deliver(*entry->chain, [&] {
                if (!entry->step(time, *entry->chain)) entry->finished = true;
            });
        }
        // Removal waits for the end of the loop, as erasing inside it would shift the indexes. A
        // step that threw goes here too, because Deliver disposed its chain.
        std::erase_if(list, [](const auto& e) { return e->finished || e->chain->disposed(); });
        ticking_ = false;
    }

    double Clock(bool real) const { return real ? now_.realTime : now_.time; }

    // One chain may have several delayed values waiting, each its own entry, so returning false
    // ends that entry and not the chain.
    void After(double seconds, ChainPtr chain, std::function<void()> fire) override {
        const double due = Clock(false) + seconds;
        Add(FramePhase::Update, chain, true, [due, fire = std::move(fire)](const FrameTime& t, detail::Chain&) {
            if (!Reached(t.time, due)) return true;
            fire();
            return false;
        });
    }
    bool OnMainThread() const override { return queue_.OnMainThread(); }
    void Post(std::function<void()> fn) override { queue_.Post(std::move(fn)); }

    // Ended entries can stay listed until the next tick of their phase, so they are filtered out
    // here.
    std::size_t Count(bool timers_only) const {
        std::size_t n = 0;
        for (const auto* list : {&update_, &after_})
            for (const auto& e : *list)
                if (!e->finished && !e->chain->disposed() && (e->timer || !timers_only)) ++n;
        return n;
    }

    /// A stream that adds one step per subscription; make(down, core) builds the step.
    template <class T, class Make>
    static Stream<T> Source(const std::shared_ptr<Core>& core, FramePhase phase, bool timer, Make make) {
        std::weak_ptr<Core> weak = core;
        return Stream<T>(
            [weak, phase, timer, make](Observer<T> down, const ChainPtr& chain) {
                if (auto c = weak.lock()) c->Add(phase, chain, timer, make(std::move(down), *c));
            },
            core);
    }

    static Stream<FrameTime> Every(const std::shared_ptr<Core>& core, FramePhase phase) {
        return Source<FrameTime>(core, phase, false, [](const Observer<FrameTime>& down, Core&) {
            return [down](const FrameTime& t, detail::Chain&) {
                down.next(t);
                return true;
            };
        });
    }

    static Stream<Unit> Once(const std::shared_ptr<Core>& core, double seconds, bool real) {
        return Source<Unit>(core, FramePhase::Update, true, [seconds, real](const Observer<Unit>& down, Core& c) {
            // Worked out on subscribing, not when the stream is made: Timer(0.5) subscribed at
            // clock 2.0 is due at 2.5.
            const double due = c.Clock(real) + seconds;
            return [down, due, real](const FrameTime& t, detail::Chain&) {
                if (!Reached(real ? t.realTime : t.time, due)) return true;
                // The value goes first, since completing disposes the chain and later values are
                // ignored.
                down.next(Unit{});
                down.completed();
                return false;
            };
        });
    }

    MainThreadQueue& queue_;
    FrameTime now_{};

private:
    struct Entry {
        ChainPtr chain;
        Step step;
        // The tick_ at which the entry was added. It counts both phases: an AfterUpdate entry made
        // in Update tick 7 can run in tick 8, within the same frame.
        std::uint64_t born;
        bool timer;
        bool finished = false;
    };
    std::vector<std::shared_ptr<Entry>>& List(FramePhase phase) {
        return phase == FramePhase::Update ? update_ : after_;
    }

    std::vector<std::shared_ptr<Entry>> update_, after_;
    std::uint64_t tick_ = 0;
    bool ticking_ = false;
};

Scheduler::Scheduler(MainThreadQueue& queue) : core_(std::make_shared<Core>(queue)) {}
Scheduler::~Scheduler() = default;

void Scheduler::Tick(FramePhase phase, const FrameTime& time) {
    core_->Tick(phase, time);
}

Stream<FrameTime> Scheduler::EveryUpdate() const {
    return Core::Every(core_, FramePhase::Update);
}
Stream<FrameTime> Scheduler::EveryAfterUpdate() const {
    return Core::Every(core_, FramePhase::AfterUpdate);
}

Stream<Unit> Scheduler::NextFrame() const {
    return Core::Source<Unit>(core_, FramePhase::Update, false, [](const Observer<Unit>& down, Core&) {
        return [down](const FrameTime&, detail::Chain&) {
            down.next(Unit{});
            down.completed();
            return false;
        };
    });
}

Stream<Unit> Scheduler::Timer(double seconds) const {
    return Core::Once(core_, seconds, false);
}
Stream<Unit> Scheduler::TimerReal(double seconds) const {
    return Core::Once(core_, seconds, true);
}

Stream<std::int64_t> Scheduler::Interval(double seconds) const {
    // The negated test refuses NaN as well. A zero period would never move due forward, so the
    // loop below would not end.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw UsageError("Scheduler::Interval needs a positive period, got " + std::to_string(seconds));
    return Core::Source<std::int64_t>(
        core_, FramePhase::Update, true, [seconds](const Observer<std::int64_t>& down, Core& c) {
            return [down, seconds, due = c.Clock(false) + seconds, count = std::int64_t{0}](
                       const FrameTime& t, detail::Chain& chain) mutable {
                // Due advances from its last value, not from the clock, so late frames add no
                // drift. With a period of 0.5 subscribed at 1.0, a tick at 2.6 sends 0, 1 and 2
                // and leaves due at 3.0. The chain is checked each round because a callback may
                // end the subscription.
                while (!chain.disposed() && Reached(t.time, due)) {
                    due += seconds;
                    down.next(count++);
                }
                return true;
            };
        });
}

const FrameTime& Scheduler::now() const {
    return core_->now_;
}
std::size_t Scheduler::live() const {
    return core_->Count(false);
}
std::size_t Scheduler::timers() const {
    return core_->Count(true);
}
MainThreadQueue& Scheduler::queue() const {
    return core_->queue_;
}
std::weak_ptr<detail::StreamContext> Scheduler::context() const {
    return core_;
}

}  // namespace engine
