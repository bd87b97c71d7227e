/*
 * Reduces two world positions to one offset and judges it by the axis windows or by the ring.
 */
#include "modes/puzzle/tools/distance_check.h"

#include <cmath>

namespace modes::TovikToolScripts {

namespace {

bool Within(float value, float lo, float hi) {
    return lo <= value && value <= hi;
}

}  // namespace

// The windows take absolute offsets and include both bounds, so the side does not matter: a window
// of 0 to 0.5 accepts dx = -0.5 as well as 0.5.
bool DistanceCheck::Holds(glm::vec2 offset) const {
    const bool x = Within(std::abs(offset.x), minDistanceX, maxDistanceX);
    const bool y = Within(std::abs(offset.y), minDistanceY, maxDistanceY);
    if (checkX && checkY) return x || y;
    if (checkX) return x;
    if (checkY) return y;
    return Within(glm::length(offset), minRedius, maxRedius);
}

bool DistanceCheck::Check() {
    const engine::Object* thing = rectTrans.get();
    const engine::Object* target = targetRectTrans.get();
    if (!thing || !target) return false;
    return Holds(thing->WorldPosition() - target->WorldPosition());
}

}  // namespace modes::TovikToolScripts
