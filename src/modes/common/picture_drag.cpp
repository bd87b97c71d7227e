/*
 * Turns raw touches into the press, begin, drag, end and lift calls of one picture. Watch hooks
 * Frame to the update tick, and Frame follows the watched finger before the others. That order
 * matters: a finger just adopted already has its id in finger_, so FollowOthers skips it instead
 * of listing it twice. Takes decides for both whether a new finger belongs to the surface.
 */
#include "modes/common/picture_drag.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/senders/pointer_event_sender.h"

namespace modes {

void PictureDrag::Watch(engine::Runtime& runtime, engine::Object& surface, Events events, engine::Lifetime& owner) {
    events_ = std::move(events);
    surface_ = surface;
    // The callback holds a bare this and runtime reference, so both must last as long as `owner`.
    runtime.scheduler().EveryUpdate().Subscribe(owner, [this, &runtime] { Frame(runtime); });
}

void PictureDrag::Frame(engine::Runtime& runtime) {
    FollowWatched(runtime);
    FollowOthers(runtime);
}

std::optional<engine::Object*> PictureDrag::Takes(engine::Runtime& runtime, glm::vec2 screen) const {
    auto hit = engine::input::EventDispatcher::Of(runtime).TopHit(screen);
    const engine::Object* surface = surface_.get();
    if (hit && hit->interface && hit->object != surface && !(surface && hit->object->IsDescendantOf(*surface)))
        return std::nullopt;
    // Null inside the optional means the finger is taken but landed on no object; nullopt means it
    // is refused.
    return hit ? hit->object : nullptr;
}

void PictureDrag::FollowWatched(engine::Runtime& runtime) {
    using engine::input::TouchPhase;
    const engine::input::Touches& touches = engine::input::Touches::Of(runtime);
    if (finger_ < 0) {
        if (touches.touchCount() == 0) return;
        const engine::input::Touch& t = touches.GetTouch(0);
        // A finger is judged only in the frame it goes down, so one refused here is not adopted
        // later by sliding onto the picture.
        if (t.phase != TouchPhase::Began) return;
        const std::optional<engine::Object*> pressed = Takes(runtime, t.position);
        if (!pressed) return;
        finger_ = t.id;
        begun_ = false;
        start_ = last_ = t.position;
        pressed_ = *pressed;
        if (events_.press) events_.press(t.position, pressed_.get());
        return;
    }
    const engine::input::Touch* t = touches.Find(finger_);
    const bool lifted = !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    // A finger that has vanished from the list ends at its last known position.
    const glm::vec2 at = t ? t->position : last_;
    if (!begun_ && t && glm::distance(at, start_) > engine::input::EventDispatcher::Of(runtime).dragThreshold()) {
        begun_ = true;
        if (events_.begin) events_.begin(at);
    }
    // With a threshold of 10, moving from x 100 to 108 sends nothing; reaching 112 sends begin and
    // drag in the same frame.
    if (begun_ && at != last_ && events_.drag) events_.drag(at);
    last_ = at;
    if (lifted) {
        finger_ = -1;
        // `end` runs before begun_ is cleared, so dragging() is still true inside it.
        if (begun_ && events_.end) events_.end(at, pressed_.get());
        begun_ = false;
        pressed_.Reset();
    }
}

void PictureDrag::FollowOthers(engine::Runtime& runtime) {
    using engine::input::TouchPhase;
    const engine::input::Touches& touches = engine::input::Touches::Of(runtime);
    for (const engine::input::Touch& t : touches.touches()) {
        if (t.phase != TouchPhase::Began || t.id == finger_) continue;
        if (const std::optional<engine::Object*> pressed = Takes(runtime, t.position))
            others_.push_back({t.id, engine::Ref<engine::Object>(*pressed)});
    }
    std::erase_if(others_, [&](OtherFinger& f) {
        const engine::input::Touch* t = touches.Find(f.id);
        if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) return false;
        if (events_.lift) events_.lift(f.pressed.get());
        return true;
    });
}

void ForgetDragOn(engine::Object* pressed) {
    for (engine::Object* o = pressed; o; o = o->parent())
        if (auto* sender = o->Get<framework::PointerEventSender>()) {
            sender->isDragging = false;
            return;
        }
}

}  // namespace modes
