#pragma once
// Runs routines. The runtime owns one RoutineRunner and calls Tick once per frame, after the per-frame
// updates (between the Scheduler's Update and AfterUpdate ticks).
//
// Start runs the routine at once, synchronously, up to its first suspension (or its end); after that it is
// resumed only from Tick. The routine is stopped when its owner's lifetime ends or its Handle is disposed:
// its frame is destroyed (locals' destructors run) and it never resumes again. If that happens from inside
// the routine's own body, the frame is destroyed once the body suspends or returns. An exception escaping a
// routine is logged with its label and ends only that routine. Main thread only.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"
#include "engine/streams/frame_time.h"
#include "engine/streams/owner.h"

namespace engine {

class RoutineRunner {
public:
    RoutineRunner();
    /// Stops every routine still running.
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Starts r bound to owner. label names it in error lines (defaults to the owner's label, if it has one).
    /// Starting on an owner that has ended does nothing (the routine's frame is destroyed unrun).
    template <Owner O>
    Handle Start(O& owner, Routine r, std::string label = {}) {
        return StartOn(LifetimeOf(owner), std::move(r), OwnerLabel(owner, std::move(label)));
    }

    /// Resumes the routines whose awaits are satisfied. Not reentrant.
    void Tick(const FrameTime& time);

    /// Routines started and not yet finished or stopped, for leak checks.
    std::size_t live() const;

    struct Core;

private:
    Handle StartOn(Lifetime& owner, Routine r, std::string label);
    std::shared_ptr<Core> core_;
};

}  // namespace engine
