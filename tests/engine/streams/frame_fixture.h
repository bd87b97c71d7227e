#pragma once
// A scheduler, broker and routine runner driven by a fake clock that steps frames of 1/60 s, in the order
// the runtime runs them: drain, Update, routines, AfterUpdate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/routines/routine_runner.h"
#include "engine/streams/broker.h"
#include "engine/streams/main_thread_queue.h"
#include "engine/streams/scheduler.h"

namespace engine::testing {

class FrameFixture : public ::testing::Test {
public:
    static constexpr double kStep = 1.0 / 60.0;

    FrameFixture() {
        log::SetQuiet(true);
        log::TakeErrors();
    }
    ~FrameFixture() override { log::SetQuiet(false); }

    /// Runs the next frame. during_update runs inside it, after the Update tick and before the routines.
    template <class F = void (*)()>
    void Step(F during_update = [] {}) {
        time_.frame += 1;
        time_.dt = static_cast<float>(kStep * time_scale_);
        time_.realDt = static_cast<float>(kStep);
        time_.time += kStep * time_scale_;
        time_.realTime += kStep;
        queue_.Drain();
        scheduler_.Tick(FramePhase::Update, time_);
        during_update();
        runner_.Tick(time_);
        scheduler_.Tick(FramePhase::AfterUpdate, time_);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

    std::uint64_t frame() const { return time_.frame; }
    Scheduler& scheduler() { return scheduler_; }
    Broker& broker() { return broker_; }
    RoutineRunner& runner() { return runner_; }
    Lifetime& owner() { return owner_; }

protected:
    MainThreadQueue queue_;
    Scheduler scheduler_{queue_};
    Broker broker_{scheduler_};
    RoutineRunner runner_;
    Lifetime owner_;
    FrameTime time_;
    double time_scale_ = 1.0;
};

}  // namespace engine::testing
