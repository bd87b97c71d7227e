#pragma once
// The touch surface over one framed copy of a spot-the-difference picture (the object carries a collider
// the size of the frame and sits nearer than the copy, so every touch on the frame reaches it first).
//
// A click that is not part of a drag or a pinch is judged by what lies under it: the first object below
// this surface that carries a DiffGameItemScript is published as PointerClick {senderName = its name,
// sender = it, passingPosition = the world point}; with none, the click is a miss and OnError is raised
// with the world point. Clicks outside this surface's own collider (a zoomed copy reaches past its frame)
// are ignored.
//
// Presses and drags publish the drag state that the level root reads each frame. The state is the
// runtime's (State::Of), shared by both surfaces, so a drag on either copy pans both. Main thread only.
#include <glm/glm.hpp>

#include "engine/input/listeners.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {
class Runtime;
}

namespace modes {

class DiffGamePointerEventScript : public engine::Component,
                                   public engine::input::PointerDownHandler,
                                   public engine::input::PointerUpHandler,
                                   public engine::input::PointerClickHandler,
                                   public engine::input::BeginDragHandler,
                                   public engine::input::DragHandler,
                                   public engine::input::EndDragHandler {
public:
    struct State {
        /// A miss at a world position; called during the click, on the main thread.
        engine::input::Listeners<glm::vec3> OnError;
        /// World positions of the screen's lower-left and upper-right corners, taken at the press.
        glm::vec2 dragStartMin{0, 0};
        glm::vec2 dragStartMax{0, 0};
        /// A one-finger drag is under way (cleared by a pinch).
        bool IsDragging = false;
        /// A pointer is down on a surface.
        bool ScalingStart = false;
        /// World point of the press, and the finger's world point now through the corners of the press.
        glm::vec2 DragStartPos{0, 0};
        glm::vec2 DragCurrentPos{0, 0};

        static State& Of(engine::Runtime& runtime);
    };

    void OnPointerDown(engine::input::PointerEvent& e) override;
    void OnPointerUp(engine::input::PointerEvent& e) override;
    void OnPointerClick(engine::input::PointerEvent& e) override;
    void OnBeginDrag(engine::input::PointerEvent& e) override;
    void OnDrag(engine::input::PointerEvent& e) override;
    void OnEndDrag(engine::input::PointerEvent& e) override;

    static void Describe(auto&) {}

protected:
    bool wantsUpdate() const override { return false; }

private:
    /// A screen point mapped to the world through the corners taken at the press.
    glm::vec2 ThroughPressCorners(glm::vec2 pixel) const;
    /// The world point under a screen pixel, through the camera that shows this surface.
    glm::vec2 WorldAt(const engine::input::PointerEvent& e) const;
};

}  // namespace modes
