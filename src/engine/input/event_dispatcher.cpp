/*
 * Turns each frame's touches and the hovering cursor into enter, exit, down, up, click and drag
 * calls on scene objects. Dispatch runs in the input phase, right after the touches begin their
 * frame, and hands each touch to Press, Move or Release. Those look up what lies under the
 * pointer, with interface targets ahead of world colliders, update the hover chain, and deliver
 * events through Send. A press fixes its targets until the lift, so later events go to the same
 * objects wherever the finger wanders. Handlers may change the scene at any point, so targets are
 * held as Refs and checked again before each call.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine::input {

namespace {

bool Live(const Object* o) {
    return o && !o->destroyed() && o->activeInHierarchy();
}

template <class H>
bool Handles(const Object& o) {
    // A disabled component does not count, so a press passes through it to a handler further up.
    for (const auto& c : o.components())
        if (c->activeAndEnabled() && c->template As<H>()) return true;
    return false;
}

// The first object from `o` up (o included) with a live handler of type H.
template <class H>
Object* Rise(Object* o) {
    for (; o; o = o->parent())
        if (Live(o) && Handles<H>(*o)) return o;
    return nullptr;
}

// Any one of the three drag handlers claims the drag, so begin, drag and end all go to one object.
// A child that handles only the end of a drag still keeps it from its parent.
Object* RiseToDrag(Object* o) {
    for (; o; o = o->parent())
        if (Live(o) && (Handles<BeginDragHandler>(*o) || Handles<DragHandler>(*o) || Handles<EndDragHandler>(*o)))
            return o;
    return nullptr;
}

Object* LiveOrNull(const Ref<Object>& r) {
    Object* o = r.get();
    return Live(o) ? o : nullptr;
}

}  // namespace

EventDispatcher& EventDispatcher::Of(Runtime& runtime) {
    auto& d = runtime.Slot<EventDispatcher>();
    // Only the first call for a runtime hooks up the input pass; later calls just return the same
    // dispatcher.
    if (!d.runtime_) {
        d.runtime_ = &runtime;
        d.touches_ = &runtime.Slot<Touches>();
        runtime.AddPass(
            Runtime::Phase::Input,
            [&d](const FrameTime& time) {
                // The touches must begin their frame first, or Dispatch would work on the previous
                // frame's phases and deltas.
                d.touches_->BeginFrame(time.realDt);
                d.Dispatch();
            },
            runtime.lifetime());
    }
    return d;
}

// An explicit threshold wins. Otherwise it is 10 px at 720x1280, so 15 px at 1080x1920.
float EventDispatcher::dragThreshold() const {
    if (drag_threshold_) return *drag_threshold_;
    glm::vec2 screen = runtime_ ? runtime_->screen() : glm::vec2{720, 1280};
    return 10.0f * std::min(screen.x / 720.0f, screen.y / 1280.0f);
}

// ---- hits

void EventDispatcher::RefreshTargets() {
    // The lists are reused only during a dispatch or while held_ is above zero, and only until
    // Send marks them stale. Other queries rebuild them, since the scene may have changed in
    // between.
    if ((dispatching_ || held_ > 0) && targets_fresh_) return;
    cameras_ = physics::CamerasTopFirst(runtime_->root());
    interface_.clear();
    std::vector<PointerTarget*> all;
    runtime_->root().GetAllInChildren(all);  // tree order, active subtrees only
    for (PointerTarget* t : all) {
        auto* c = dynamic_cast<Component*>(t);
        // The Ref is stored beside the raw target pointer so that Hits can tell whether the
        // component still exists before using the pointer.
        if (c && c->activeAndEnabled() && t->isInterface()) interface_.push_back({Ref<Component>(c), t});
    }
    if (canvas_order_) {
        // Keys are worked out once per candidate. The stable sort keeps tree order within equal
        // keys, which Hits relies on when it walks the list backwards.
        std::vector<std::pair<int, Candidate>> keyed;
        for (auto& c : interface_) keyed.push_back({canvas_order_(c.component->object()), c});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) interface_[i] = keyed[i].second;
    }
    targets_fresh_ = true;
}

std::vector<PointerHit> EventDispatcher::AllHits(glm::vec2 pixel) {
    return Hits(pixel, false);
}

std::optional<PointerHit> EventDispatcher::TopHit(glm::vec2 pixel) {
    auto hits = Hits(pixel, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Results run from top to bottom: interface targets first, then colliders camera by camera. With
// topOnly the search stops at the first one found.
std::vector<PointerHit> EventDispatcher::Hits(glm::vec2 pixel, bool topOnly) {
    std::vector<PointerHit> hits;
    if (!runtime_) return hits;
    glm::vec2 screen = runtime_->screen();
    RefreshTargets();
    const auto& cameras = cameras_;
    const auto& ui = interface_;
    const render::Camera* top = cameras.empty() ? nullptr : cameras.front();
    // Interface hits carry the top camera's world point; with no camera they carry a null camera
    // and (0, 0).
    glm::vec2 topWorld = top ? top->ScreenToWorld(pixel, screen) : glm::vec2{0, 0};

    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {  // drawn last is on top
        Component* c = it->component.get();
        if (c && c->activeAndEnabled() && it->target->HitsScreenPoint(pixel, screen)) {
            hits.push_back({&c->object(), it->target, top, topWorld, true});
            if (topOnly) return hits;  // nothing below it can come first
        }
    }

    std::size_t worldStart = hits.size();
    auto& physics = runtime_->Slot<physics::Physics2D>();
    for (const render::Camera* cam : cameras) {
        glm::vec2 world = cam->ScreenToWorld(pixel, screen);
        for (physics::Collider2D* col : physics.OverlapPoint(world)) {
            // A collider seen through two cameras is listed once, with the upper camera. Only
            // world hits are compared, hence the start at worldStart.
            bool seen = std::any_of(hits.begin() + static_cast<std::ptrdiff_t>(worldStart), hits.end(),
                                    [&](const PointerHit& h) { return h.target == col; });
            if (!seen) hits.push_back({&col->object(), col, cam, world, false});
            // A topOnly search gets here with no earlier hits, so this collider was just added.
            if (topOnly) return hits;
        }
    }
    return hits;
}

// ---- state for code that asks

Object* EventDispatcher::pressed(int id) const {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return nullptr;
    // The object whose handler took the press is preferred; the object actually hit is the
    // fallback when there is none or it is gone.
    if (Object* o = LiveOrNull(it->second.downTarget)) return o;
    return LiveOrNull(it->second.pressed);
}

Object* EventDispatcher::hovered(int id) const {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.hoverChain.empty()) return nullptr;
    // The chain is stored leaf first, so its front is the innermost object.
    return LiveOrNull(it->second.hoverChain.front());
}

bool EventDispatcher::dragging(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.dragging;
}

// ---- dispatch

template <class H>
void EventDispatcher::Send(const Ref<Object>& target, PointerEvent& e, void (H::*fn)(PointerEvent&)) {
    // Checked at delivery, not when the target was chosen, because an earlier handler may have
    // destroyed or hidden it.
    Object* o = LiveOrNull(target);
    if (!o) return;
    // Collect first: a handler may add or remove components while we call.
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    for (const auto& c : o->components())
        if (c->activeAndEnabled())
            if (auto* h = c->template As<H>()) handlers.push_back({Ref<Component>(c.get()), h});
    for (auto& [ref, h] : handlers) {
        Component* c = ref.get();
        // An earlier handler in this same list may have removed or disabled this component.
        if (!c || !c->activeAndEnabled()) continue;
        targets_fresh_ = false;  // the handler may change what is under the pointer
        // One failing handler is logged and the rest still run, so a standard exception does not
        // cut the frame's dispatch short.
        try {
            (h->*fn)(e);
        } catch (const std::exception& ex) {
            log::Error("pointer handler on {} failed: {}", o->path(), ex.what());
        }
    }
}

PointerEvent EventDispatcher::MakeEvent(int id, const Pointer& p, const std::optional<PointerHit>& hit) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    if (hit) {
        e.hit = hit->object;
        e.camera = hit->camera;
        e.worldPosition = hit->world;
    }
    // Release builds its events before it resets these Refs, so up, click and end-drag handlers
    // can still see what was pressed.
    e.pressTarget = LiveOrNull(p.downTarget);
    if (!e.pressTarget) e.pressTarget = LiveOrNull(p.pressed);
    e.dragging = p.dragging;
    return e;
}

// Compares the old and new chains and tells only the objects that differ. Moving from a button to
// a label in the same panel exits the button and enters the label, while the panel hears nothing.
void EventDispatcher::Hover(Pointer& p, const std::optional<PointerHit>& hit) {
    std::vector<Ref<Object>> chain;
    // The walk stops short of the root, which has no parent, so the root never gets enter or exit.
    for (Object* o = hit ? hit->object : nullptr; o && o->parent(); o = o->parent()) chain.emplace_back(o);
    auto inChain = [](const std::vector<Ref<Object>>& c, const Ref<Object>& r) {
        return r.get() && std::find(c.begin(), c.end(), r) != c.end();
    };
    if (chain.size() == p.hoverChain.size() && std::equal(chain.begin(), chain.end(), p.hoverChain.begin())) return;
    // The new chain is stored before any handler runs, so a handler that calls hovered() sees the
    // new state.
    std::vector<Ref<Object>> old = std::exchange(p.hoverChain, chain);
    PointerEvent e = MakeEvent(p.id, p, hit);
    for (const auto& r : old)  // leaf first
        if (!inChain(chain, r)) Send(r, e, &PointerExitHandler::OnPointerExit);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)  // outermost first
        if (!inChain(old, *it)) Send(*it, e, &PointerEnterHandler::OnPointerEnter);
}

void EventDispatcher::ExitAll(Pointer& p) {
    // No hit means an empty chain, so every hovered object gets its exit, and the event carries no
    // hit object or camera.
    Hover(p, std::nullopt);
}

void EventDispatcher::Press(Pointer& p, const Touch& t, bool multi) {
    // A hovering cursor that presses keeps what it is over: no second enter.
    std::vector<Ref<Object>> hovering = std::move(p.hoverChain);
    // Wipes whatever an earlier press left behind, such as the drag and multi flags.
    p = Pointer{};
    p.hoverChain = std::move(hovering);
    p.id = t.id;
    p.multi = multi;
    p.down = true;
    p.position = p.pressPosition = t.position;
    auto hit = TopHit(t.position);
    Hover(p, hit);
    // A press on empty space still counts as down but has no targets, so sliding onto an object
    // later only hovers it and cannot drag or click it.
    if (!hit) return;
    // Resolve every target before any handler runs: handlers may rearrange the tree.
    p.pressed = hit->object;
    // Each kind of event climbs on its own, so the targets may differ: a button inside a scrolling
    // list can take the click while the list takes the drag.
    p.downTarget = Rise<PointerDownHandler>(hit->object);
    p.upTarget = Rise<PointerUpHandler>(hit->object);
    p.clickTarget = Rise<PointerClickHandler>(hit->object);
    p.dragTarget = RiseToDrag(hit->object);
    PointerEvent e = MakeEvent(p.id, p, hit);
    Send(p.downTarget, e, &PointerDownHandler::OnPointerDown);
}

void EventDispatcher::Move(Pointer& p, glm::vec2 position, glm::vec2 delta) {
    p.position = position;
    auto hit = TopHit(position);
    Hover(p, hit);
    // Hover is updated even for a still finger, since objects may move beneath it, but a drag
    // needs real movement.
    if (!p.down || delta == glm::vec2{0, 0}) return;
    // Distance is measured from the press point, not summed along the path. At 720x1280 exactly 10
    // px is still a tap and 11 px starts a drag.
    if (!p.dragging && LiveOrNull(p.dragTarget) && glm::length(position - p.pressPosition) > dragThreshold()) {
        p.dragging = true;
        PointerEvent e = MakeEvent(p.id, p, hit);
        e.delta = delta;
        Send(p.dragTarget, e, &BeginDragHandler::OnBeginDrag);
    }
    // The frame that starts a drag sends both the begin and the first drag event, with the same
    // delta.
    if (p.dragging) {
        PointerEvent e = MakeEvent(p.id, p, hit);
        e.delta = delta;
        Send(p.dragTarget, e, &DragHandler::OnDrag);
    }
}

void EventDispatcher::Release(Pointer& p, const Touch& t) {
    // A lift that also moved is a move first, so that the drag sees where it ended.
    if (t.delta != glm::vec2{0, 0}) Move(p, t.position, t.delta);
    p.position = t.position;
    // Looked up again because the move above may have run handlers that changed the scene.
    auto hit = TopHit(t.position);
    PointerEvent e = MakeEvent(t.id, p, hit);
    Send(p.upTarget, e, &PointerUpHandler::OnPointerUp);
    // A canceled touch still gets its up and end-drag events but never a click. Neither does a
    // press that turned into a drag or shared the screen with another finger.
    bool clicks = t.phase == TouchPhase::Ended && !p.dragging && !p.multi && hit;
    // The lift must climb to the same click handler as the press. Pressing a button's icon and
    // lifting on its label still clicks; lifting on the neighbouring button does not.
    if (clicks && LiveOrNull(p.clickTarget) && Rise<PointerClickHandler>(hit->object) == p.clickTarget.get()) {
        PointerEvent c = MakeEvent(t.id, p, hit);
        c.clickCount = 1;
        Send(p.clickTarget, c, &PointerClickHandler::OnPointerClick);
    }
    if (p.dragging) {
        PointerEvent d = MakeEvent(t.id, p, hit);
        Send(p.dragTarget, d, &EndDragHandler::OnEndDrag);
    }
    // The hover chain is kept: Dispatch decides afterwards whether this pointer goes on hovering
    // or leaves.
    p.down = p.dragging = false;
    p.pressed.Reset();
    p.downTarget.Reset();
    p.upTarget.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
}

void EventDispatcher::Dispatch() {
    if (!runtime_ || !touches_) return;
    dispatching_ = true;
    // Targets are gathered afresh for the frame, then again only after a handler has been called.
    targets_fresh_ = false;
    const std::vector<Touch> touches = touches_->touches();  // a copy: handlers may inject
    // Touches ending this frame are counted too, so a finger that goes down as another lifts is
    // already marked as multi.
    bool multi = touches.size() >= 2;
    for (const Touch& t : touches) {
        // Must be asked before the lookup below, which creates a missing entry.
        bool known = pointers_.count(t.id) > 0;
        Pointer& p = pointers_[t.id];
        p.id = t.id;
        if (t.phase == TouchPhase::Began) {
            Press(p, t, multi);
        } else if (!known || !p.down) {
            // A finger that went down before we watched: it only hovers.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                pointers_.erase(t.id);
                continue;
            }
            p.position = t.position;
            Hover(p, TopHit(t.position));
            continue;
        } else {
            // Marked before the lift: a finger lifting in the frame another goes down has shared the screen.
            if (multi) p.multi = true;
            if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary)
                Move(p, t.position, t.delta);
            else
                Release(p, t);
        }
    }

    // Exits wait until every touch has been handled, so a lifting finger sends its up and click
    // before it leaves the object.
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
        auto it = pointers_.find(t.id);
        if (it == pointers_.end()) continue;
        // The cursor keeps hovering after the mouse button lifts; a finger leaves.
        if (t.id == 0 && touches_->hovering()) continue;
        ExitAll(it->second);
        pointers_.erase(it);
    }

    // The hovering cursor is pointer 0 while no finger 0 is down.
    const Touch* zero = touches_->Find(0);
    bool zeroDown = zero && zero->phase != TouchPhase::Ended && zero->phase != TouchPhase::Canceled;
    // A button that lifts this frame already counts as up, so the cursor takes over hovering at
    // once, at its own position.
    if (!zeroDown) {
        if (touches_->hovering()) {
            Pointer& p = pointers_[0];
            p.id = 0;
            p.position = touches_->pointerPosition();
            Hover(p, TopHit(p.position));
        } else if (auto it = pointers_.find(0); it != pointers_.end() && !it->second.down) {
            // The cursor has left the window, so whatever it was over gets its exit.
            ExitAll(it->second);
            pointers_.erase(it);
        }
    }
    dispatching_ = false;
}

}  // namespace engine::input
