#pragma once
// 2D affine transforms with a z kept beside them (for sorting and for 3D-style scale tricks such as a
// z scale of 0). Rotation is in degrees about z, counter-clockwise, y up.
#include <glm/glm.hpp>

namespace engine {

struct Affine {
    // Columns: x axis, y axis, translation.
    glm::vec2 x{1, 0};
    glm::vec2 y{0, 1};
    glm::vec2 t{0, 0};

    glm::vec2 Apply(glm::vec2 p) const { return x * p.x + y * p.y + t; }
    glm::vec2 ApplyVector(glm::vec2 v) const { return x * v.x + y * v.y; }
    Affine operator*(const Affine& o) const { return {ApplyVector(o.x), ApplyVector(o.y), Apply(o.t)}; }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// The inverse; a degenerate transform (a scale of 0) gives the identity, which hits nothing.
    Affine Inverse() const;
    /// Length of the axes, i.e. the scale a child would see.
    glm::vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

    static Affine Compose(glm::vec2 position, float degrees, glm::vec2 scale);
};

/// The local transform of a scene object, relative to its parent.
struct Transform {
    glm::vec2 position{0, 0};
    float z = 0;
    float rotation = 0;  // degrees
    glm::vec3 scale{1, 1, 1};

    Affine Local() const { return Affine::Compose(position, rotation, {scale.x, scale.y}); }
};

}  // namespace engine
