#pragma once
// The frame sources. The runtime owns one Scheduler and, once per frame, drains the MainThreadQueue, calls
// Tick(FramePhase::Update, time), runs the scene's updates and routines, then calls Tick(FramePhase::AfterUpdate,
// time).
//
// When sources fire: a subscription never fires in the tick it was made in; it first fires at the next
// tick of its phase.
//   - EveryUpdate, NextFrame and all timers fire in Update ticks: subscribed at any point of frame N (or
//     between frames N and N+1), they first fire in the Update of frame N+1.
//   - EveryAfterUpdate fires in AfterUpdate ticks: subscribed during the Update of frame N it first fires
//     in the AfterUpdate of that same frame; subscribed during AfterUpdate, in the next frame's.
//   - Timer(s) fires in the first later Update whose clock is at least s past the clock of the last tick
//     before the subscription (so Timer(0) fires next frame). Interval(s) fires at s, 2s, 3s...; after a
//     long frame it fires once per period it passed, in that frame.
//   - Within a tick, subscriptions fire in the order they were made.
// All members are main-thread only. Streams made here keep working while the Scheduler lives; after that
// they never fire.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/streams/frame_time.h"
#include "engine/streams/main_thread_queue.h"
#include "engine/streams/stream.h"

namespace engine {

class Scheduler {
public:
    /// queue must outlive the Scheduler; ObserveOnMainThread and cross-thread pushes go through it.
    explicit Scheduler(MainThreadQueue& queue);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Fires the sources of one phase. Not reentrant.
    void Tick(FramePhase phase, const FrameTime& time);

    Stream<FrameTime> EveryUpdate() const;
    Stream<FrameTime> EveryAfterUpdate() const;
    /// Fires once in the next frame's Update, then completes.
    Stream<Unit> NextFrame() const;
    /// Fires once after `seconds` of game time, then completes.
    Stream<Unit> Timer(double seconds) const;
    /// Fires once after `seconds` of real time (unaffected by pause and time scale), then completes.
    Stream<Unit> TimerReal(double seconds) const;
    /// Fires every `seconds` (> 0) of game time with the count of earlier firings (0, 1, 2...); never completes.
    Stream<std::int64_t> Interval(double seconds) const;

    /// The time of the last tick.
    const FrameTime& now() const;
    /// Live subscriptions to these sources (timers and pending Delay values included), for leak checks.
    std::size_t live() const;
    /// Of those, the timers: Timer, TimerReal, Interval and pending Delay values.
    std::size_t timers() const;

    MainThreadQueue& queue() const;
    /// For sources elsewhere (Subject, Broker) whose streams should support Delay and ObserveOnMainThread.
    std::weak_ptr<detail::StreamContext> context() const;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
