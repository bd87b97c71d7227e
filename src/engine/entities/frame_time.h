#pragma once
// The clock a system sees for one frame.
#include <cstdint>

namespace engine::ecs {

struct FrameTime {
    /// Game seconds since the last frame: scaled, and zero while the game is paused.
    double dt = 0;
    /// Wall-clock seconds since the last frame, whatever the time scale.
    double real_dt = 0;
    /// Counts frames from 0.
    std::uint64_t frame = 0;
    /// Game seconds since the start (the sum of dt).
    double time = 0;
    /// Wall-clock seconds since the start.
    double real_time = 0;
};

}  // namespace engine::ecs
