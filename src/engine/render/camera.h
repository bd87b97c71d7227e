#pragma once
// An orthographic camera: it looks down -z at the plane, showing `orthographicSize` world units above
// and below its position, and as much across as the screen's shape allows.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine::render {

class Camera : public Component {
public:
    float orthographicSize = 6.4f;
    /// Cameras draw in ascending depth; a canvas drawn through a camera comes after its world.
    int depth = 0;
    glm::vec4 background{0.98f, 0.93f, 0.84f, 1};
    bool clears = true;

    /// Half the visible width and height in world units on a screen of this size.
    glm::vec2 HalfExtent(glm::vec2 screen) const { return {orthographicSize * screen.x / screen.y, orthographicSize}; }
    /// World point to screen pixels (top-left origin) and back.
    glm::vec2 WorldToScreen(glm::vec2 world, glm::vec2 screen) const;
    glm::vec2 ScreenToWorld(glm::vec2 pixel, glm::vec2 screen) const;
    /// The affine map from world to screen pixels (y flips).
    Affine WorldToScreenAffine(glm::vec2 screen) const;

    static void Describe(auto& s) {
        s.Field("orthographicSize", &Camera::orthographicSize)
            .Field("depth", &Camera::depth)
            .Field("background", &Camera::background);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine::render
