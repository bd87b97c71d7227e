#include "modes/common/picture_drag.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace modes {

void PictureDrag::Watch(engine::Runtime& runtime, engine::Object& surface, Events events, engine::Lifetime& owner) {
    events_ = std::move(events);
    surface_ = surface;
    runtime.scheduler().EveryUpdate().Subscribe(owner, [this, &runtime] { Frame(runtime); });
}

void PictureDrag::Frame(engine::Runtime& runtime) {
    using engine::input::TouchPhase;
    const engine::input::Touches& touches = engine::input::Touches::Of(runtime);
    if (finger_ < 0) {
        if (touches.touchCount() == 0) return;
        const engine::input::Touch& t = touches.GetTouch(0);
        if (t.phase != TouchPhase::Began) return;
        engine::input::EventDispatcher& dispatcher = engine::input::EventDispatcher::Of(runtime);
        auto hit = dispatcher.TopHit(t.position);
        engine::Object* surface = surface_.get();
        if (hit && hit->interface && hit->object != surface && !(surface && hit->object->IsDescendantOf(*surface)))
            return;
        finger_ = t.id;
        begun_ = false;
        start_ = last_ = t.position;
        pressed_ = hit ? hit->object : nullptr;
        if (events_.press) events_.press(t.position, pressed_.get());
        return;
    }
    const engine::input::Touch* t = touches.Find(finger_);
    const bool lifted = !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    const glm::vec2 at = t ? t->position : last_;
    if (!begun_ && t && glm::distance(at, start_) > engine::input::EventDispatcher::Of(runtime).dragThreshold()) {
        begun_ = true;
        if (events_.begin) events_.begin(at);
    }
    if (begun_ && at != last_ && events_.drag) events_.drag(at);
    last_ = at;
    if (lifted) {
        finger_ = -1;
        if (begun_ && events_.end) events_.end(at, pressed_.get());
        begun_ = false;
        pressed_.Reset();
    }
}

}  // namespace modes
