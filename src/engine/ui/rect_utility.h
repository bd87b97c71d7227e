#pragma once
// Conversions between screen pixels (top-left origin, y down), world units and the local space of a
// rectangle, through the camera an interface is seen by. A null camera means the default view: centred
// on the origin, 6.4 world units above and below, as a fresh camera shows.
#include <glm/glm.hpp>

#include "engine/scene/transform.h"

namespace engine {
class Object;
class RectTransform;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::ui {

/// World units to screen pixels through `camera` on a screen of `screen` pixels.
Affine ViewAffine(const render::Camera* camera, glm::vec2 screen);
glm::vec2 ScreenPointToWorld(const render::Camera* camera, glm::vec2 pixel, glm::vec2 screen);
glm::vec2 WorldToScreen(const render::Camera* camera, glm::vec2 world, glm::vec2 screen);
/// A screen point in the rectangle's local space (relative to its pivot, in its own units). False when
/// the rectangle is flattened (a scale of 0) and no point maps onto it.
bool ScreenPointToLocal(const RectTransform& rect, const render::Camera* camera, glm::vec2 pixel, glm::vec2 screen,
                        glm::vec2& local);

/// The camera an object under a canvas is seen through (its canvas's), or null for the default view.
const render::Camera* InterfaceCamera(const Object& o);
/// The screen size of the object's runtime (720x1280 outside a runtime's tree).
glm::vec2 ScreenSizeOf(const Object& o);
/// A screen point in the local space of `rect`, seen through its canvas's camera on its runtime's screen.
bool ScreenPointToLocal(const RectTransform& rect, glm::vec2 pixel, glm::vec2& local);

}  // namespace engine::ui
