/*
 * Builds affines from position, rotation and scale, and inverts them.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

Affine Affine::Compose(glm::vec2 position, float degrees, glm::vec2 scale) {
    float r = glm::radians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {glm::vec2{c, s} * scale.x, glm::vec2{-s, c} * scale.y, position};
}

Affine Affine::Inverse() const {
    float d = Determinant();
    if (std::abs(d) < 1e-12f) return {};
    float id = 1.0f / d;
    glm::vec2 ix{y.y * id, -x.y * id};
    glm::vec2 iy{-y.x * id, x.x * id};
    Affine inv{ix, iy, {0, 0}};
    // Solving p' = M*p + t for p gives M⁻¹*p' - M⁻¹*t, so t passes through the inverted axes
    // first.
    inv.t = -inv.ApplyVector(t);
    return inv;
}

}  // namespace engine
