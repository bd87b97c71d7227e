#include "engine/render/camera.h"

#include "engine/scene/object.h"

namespace engine::render {

Affine Camera::WorldToScreenAffine(glm::vec2 screen) const {
    glm::vec2 half = HalfExtent(screen);
    glm::vec2 c = object().WorldPosition();
    float sx = screen.x * 0.5f / half.x;
    float sy = screen.y * 0.5f / half.y;
    // x' = (x - cx) * sx + W/2, y' = H/2 - (y - cy) * sy
    return {{sx, 0}, {0, -sy}, {screen.x * 0.5f - c.x * sx, screen.y * 0.5f + c.y * sy}};
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world, glm::vec2 screen) const {
    return WorldToScreenAffine(screen).Apply(world);
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel, glm::vec2 screen) const {
    return WorldToScreenAffine(screen).Inverse().Apply(pixel);
}

}  // namespace engine::render
