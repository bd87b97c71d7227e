#pragma once
// The time of one frame, as every per-frame pass sees it.
#include <cstdint>

namespace engine {

struct FrameTime {
    float dt = 0;             ///< game seconds since the last frame (0 while paused)
    float realDt = 0;         ///< real seconds since the last frame
    double time = 0;          ///< game seconds since the runtime started
    double realTime = 0;      ///< real seconds since the runtime started
    std::uint64_t frame = 0;  ///< frames since the runtime started; the first frame is 1
};

}  // namespace engine
