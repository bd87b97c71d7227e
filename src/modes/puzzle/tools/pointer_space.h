#pragma once
// Where the finger is, in the spaces the puzzle tools work in. A level's things are sprites in the world
// and interface widgets on the canvas, and both hang in the one transform tree, so every tool measures
// in world units through the camera its object is seen by: the canvas's camera under a canvas, the main
// camera (the first camera of the tree) elsewhere.
//
// An "area" is an object whose rectangle bounds something: its RectTransform's rectangle, or else its
// BoxCollider2D's box, in the object's own units. A world level can give an empty object a
// `rect: {at: [x, y], size: [w, h]}` in world units to mark an area that takes no touches.
//
// Main thread only.
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/rect_transform.h"

namespace engine {
class Object;
class Runtime;
namespace render {
class Camera;
}
}  // namespace engine

namespace modes::TovikToolScripts {

/// The camera that shows `o`, or null when its tree has none (then the default view applies).
const engine::render::Camera* ViewCameraOf(const engine::Object& o);
/// A screen point as a world point on the plane `o` is seen on.
glm::vec2 ScreenToWorld(const engine::Object& o, glm::vec2 pixel);
/// A world point as seen on the screen that shows `o`.
glm::vec2 WorldToScreen(const engine::Object& o, glm::vec2 world);
/// A screen point in `o`'s local space; nothing when `o` is flattened (a scale of 0) and no point maps.
std::optional<glm::vec2> ScreenToLocal(const engine::Object& o, glm::vec2 pixel);
/// Where the finger (or the hovering cursor) is now, in screen pixels.
glm::vec2 PointerPosition(engine::Runtime& runtime);

/// The area `o` marks, in its local units; nothing when it has neither a rectangle nor a box.
std::optional<engine::Rect> LocalArea(const engine::Object& o);

/// Whether the picture on `o` takes touches: its interface graphic's raycast flag, or its colliders.
bool TakesHits(const engine::Object& o);
/// Lets the picture on `o` take touches, or makes touches pass through it.
void SetTakesHits(engine::Object& o, bool takes);

/// The position `o` is drawn at with its z (what 3D distances between things of a level are judged on).
glm::vec3 WorldPoint3(const engine::Object& o);

}  // namespace modes::TovikToolScripts
