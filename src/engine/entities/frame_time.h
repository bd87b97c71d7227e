#pragma once
// Systems see the runtime's frame clock.
#include "engine/core/frame_time.h"

namespace engine::ecs {
using engine::FrameTime;
}  // namespace engine::ecs
