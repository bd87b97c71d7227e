#pragma once
// Pointer events and the interfaces that components implement to receive them. A touch's events go to
// the top-most object under it that takes touches, and rise from there to the first ancestor that
// handles that kind of event. Interface widgets are above the world; among world colliders the nearest
// (smallest z) is on top.
#include <glm/glm.hpp>

namespace engine {
class Object;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::input {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0, 0};                ///< screen pixels, top-left origin
    glm::vec2 delta{0, 0};                   ///< movement since the last event of this pointer, screen pixels
    glm::vec2 pressPosition{0, 0};           ///< where the pointer went down
    glm::vec2 worldPosition{0, 0};           ///< the hit point in world units (on the plane of the hit object's camera)
    const render::Camera* camera = nullptr;  ///< the camera the hit was found through, if any
    Object* pressTarget = nullptr;           ///< the object that received the down event
    Object* hit = nullptr;                   ///< the top-most object under the pointer
    bool dragging = false;
    int clickCount = 0;
    /// Set by a handler to stop the event rising further (an ancestor would otherwise not see it anyway).
    bool used = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
/// Down and up on the same object without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
/// Drags start once the pointer has moved past the drag threshold from where it went down.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

/// Something that takes touches: interface graphics with raycasts on, and world colliders.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// Whether a point on the screen lands on this target. `screen` is the screen size in pixels.
    virtual bool HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const = 0;
    /// Interface targets are tested in draw order above every world target.
    virtual bool isInterface() const = 0;
};

}  // namespace engine::input
