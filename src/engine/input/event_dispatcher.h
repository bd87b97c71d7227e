#pragma once
// The event system: each frame, in the runtime's Input phase, it turns the frame's touches into pointer
// events on scene objects (see pointer_events.h for the handler interfaces).
//
//  - down goes to the top-most hit, rising to the first ancestor (the hit included) with a
//    PointerDownHandler; up rises the same way from the object pressed.
//  - click: down and up over the same click handler (the first ancestor with one from the pressed
//    object) with no drag in between. No finger clicks while two or more are down, nor later when it
//    lifts: pinches and two-finger gestures never tap.
//  - begin drag once the finger is farther than dragThreshold() from where it went down, then drag each
//    move and end drag on lift; all three go to the first ancestor of the pressed object with any drag
//    handler. A drag cancels the click; an object handling both still gets the click when no drag began.
//  - enter/exit as the pointer (a touch, or the hovering cursor as pointer 0) moves onto and off an
//    object and its ancestors; a touch exits when it lifts.
//
// Hits, top first: interface targets (PointerTarget::isInterface) above all world targets; among them
// the one drawn last is on top: by canvas order (setCanvasOrder, default 0 for all) and then tree order.
// Then world colliders through each camera, the camera drawn last first, nearest collider first.
//
// Targets are held as Refs: a handler may destroy or deactivate the pressed object, the hit object, or
// itself; that pointer's later events simply find no target there. Exceptions from handlers are logged
// with the object's path and the frame goes on.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Component;
class Runtime;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::input {

class Touches;
struct Touch;

/// One thing under a screen point.
struct PointerHit {
    Object* object = nullptr;  ///< the object carrying the target
    const PointerTarget* target = nullptr;
    const render::Camera* camera = nullptr;  ///< the camera the hit was found through (top camera for interface)
    glm::vec2 world{0, 0};                   ///< the point in world units on that camera's plane
    bool interface = false;
};

class EventDispatcher {
public:
    /// The runtime's dispatcher; installs the input pass on first use (bound to the runtime's lifetime).
    static EventDispatcher& Of(Runtime& runtime);

    /// Every hit under a screen point, top first.
    std::vector<PointerHit> AllHits(glm::vec2 pixel);
    /// The top-most hit, if any.
    std::optional<PointerHit> TopHit(glm::vec2 pixel);

    /// While one lives, hit queries share one collection of the targets instead of walking the tree for
    /// each point: for asking many points between frames (the driver's search for where a touch lands).
    /// The tree must not change while it lives.
    class HeldTargets {
    public:
        explicit HeldTargets(EventDispatcher& d) : d_(d) {
            if (d_.held_++ == 0) d_.targets_fresh_ = false;
        }
        ~HeldTargets() {
            if (--d_.held_ == 0) d_.targets_fresh_ = false;
        }
        HeldTargets(const HeldTargets&) = delete;
        HeldTargets& operator=(const HeldTargets&) = delete;

    private:
        EventDispatcher& d_;
    };

    /// Pixels a finger must move before a drag begins: 10 at the 720x1280 layout, scaled with the
    /// interface (the smaller of width/720 and height/1280), unless set.
    float dragThreshold() const;
    void SetDragThreshold(std::optional<float> pixels) { drag_threshold_ = pixels; }

    /// The draw order of the canvas an interface object is drawn in (higher is drawn later, on top).
    /// Until the drawer provides one, all canvases count as 0 and tree order decides.
    void SetCanvasOrder(std::function<int(const Object&)> order) { canvas_order_ = std::move(order); }

    /// What pointer `id` has pressed (the object that took the down, or the hit when none did), and the
    /// object under it; null when none or gone.
    Object* pressed(int id) const;
    Object* hovered(int id) const;
    bool dragging(int id) const;

    /// Turns this frame's touches into events; the input pass calls it after Touches::BeginFrame.
    void Dispatch();

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool multi = false;  // was down together with another finger: never clicks
        bool dragging = false;
        glm::vec2 pressPosition{0, 0};
        glm::vec2 position{0, 0};
        Ref<Object> pressed, downTarget, upTarget, clickTarget, dragTarget;
        std::vector<Ref<Object>> hoverChain;  // the hovered object and its ancestors, leaf first
    };
    struct Candidate {
        Ref<Component> component;
        const PointerTarget* target;
    };

    void Press(Pointer& p, const Touch& t, bool multi);
    void Move(Pointer& p, glm::vec2 position, glm::vec2 delta);
    void Release(Pointer& p, const Touch& t);
    void Hover(Pointer& p, const std::optional<PointerHit>& hit);
    void ExitAll(Pointer& p);
    PointerEvent MakeEvent(int id, const Pointer& p, const std::optional<PointerHit>& hit) const;
    // Collects the cameras and interface targets, once per dispatch until a handler runs.
    void RefreshTargets();
    // Every hit under the point, top first; with topOnly, stops at the first.
    std::vector<PointerHit> Hits(glm::vec2 pixel, bool topOnly);

    template <class H>
    void Send(const Ref<Object>& target, PointerEvent& e, void (H::*fn)(PointerEvent&));

    Runtime* runtime_ = nullptr;
    Touches* touches_ = nullptr;
    std::map<int, Pointer> pointers_;
    std::optional<float> drag_threshold_;
    std::function<int(const Object&)> canvas_order_;
    std::vector<const render::Camera*> cameras_;
    std::vector<Candidate> interface_;
    bool targets_fresh_ = false;  // only reused within one dispatch while no handler has run, or while held
    bool dispatching_ = false;
    int held_ = 0;
};

}  // namespace engine::input
