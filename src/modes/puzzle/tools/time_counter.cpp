/*
 * Counts seconds in a per-frame routine whose handle, count_, tells whether a count is running.
 */
#include "modes/puzzle/tools/time_counter.h"

#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"

namespace modes::TovikToolScripts {

void TimeCounter::StartCount() {
    if (counting()) return;
    OnStart.Invoke();
    currentTime_ = 0;
    count_ = Start(Count());
}

void TimeCounter::StopCount() {
    if (!counting()) return;
    count_.Dispose();
    // Cleared before OnStop, so a handler may start a new count.
    count_ = {};
    OnStop.Invoke(currentTime_);
}

void TimeCounter::RestartCount() {
    StopCount();
    StartCount();
}

engine::Routine TimeCounter::Count() {
    while (currentTime_ < CountTime) {
        OnCounting.Invoke(currentTime_);
        currentTime_ += runtime().time().dt;
        co_await engine::NextFrame();
    }
    // The last frame usually overshoots: with CountTime 1 and frames of 0.4 s, OnCounting gets 0,
    // 0.4 and 0.8, and the time ends at 1 instead of 1.2.
    currentTime_ = CountTime;
    // Over before it reports, so that OnTimeOver may start the next count.
    count_ = {};
    OnTimeOver.Invoke();
}

}  // namespace modes::TovikToolScripts
