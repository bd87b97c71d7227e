#pragma once
// The clock the runtime hands to everything that runs per frame.
#include "engine/core/frame_time.h"

namespace engine {

/// The phases of a frame in which the Scheduler fires its sources. Update runs before the scene's own
/// per-frame work is finished with; AfterUpdate runs after it (cameras, layout, late fix-ups).
enum class FramePhase { Update, AfterUpdate };

namespace detail {
/// Timers are due once the clock is within this much of their due time, so that a run of fixed steps
/// (sixty steps of 1/60 s) lands on the frame one expects despite rounding.
inline constexpr double kTimeSlack = 1e-6;
}  // namespace detail

}  // namespace engine
