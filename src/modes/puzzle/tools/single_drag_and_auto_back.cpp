/*
 * Drags one thing by touch and slides it onto its target or back home. OnCreate notes the home
 * position and hooks the drag callbacks: the beginning stores the grip, each move applies it, and
 * the end uses OverTarget to choose what follows. Both slides share move_, so starting one kills
 * the other.
 */
#include "modes/puzzle/tools/single_drag_and_auto_back.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

void SingleDragAndAutoBack::OnCreate() {
    engine::Object* thing = dragRectTrans.get();
    if (!thing) return;
    // Home is fixed here, at creation; later moves of the thing do not change it.
    rootPosi_ = thing->WorldPosition();
    auto& listener = EventTriggerListener::Get(*thing);
    listener.onBeginDrag.Add(
        [this, thing](engine::input::PointerEvent& e) {
            startEvent.Invoke();
            // Held by the point the finger went down on, not where it had got to once the drag began.
            dragOffset_ = ScreenToWorld(*thing, e.pressPosition) - thing->WorldPosition();
        },
        lifetime());
    listener.onDrag.Add(
        [this, thing](engine::input::PointerEvent& e) {
            const glm::vec2 finger = ScreenToWorld(*thing, e.position);
            // Taken at (1.2, 1.1) while lying at (1, 1), the thing has a grip of (0.2, 0.1). With
            // the finger at (3, 2) and itemOffset 0.5 it goes to (2.8, 2.4).
            thing->SetWorldPosition(finger + glm::vec2(0, itemOffset) - dragOffset_);
            if (OverTarget()) dragingEvent.Invoke();
        },
        lifetime());
    listener.onEndDrag.Add(
        [this](engine::input::PointerEvent&) {
            // Runs before the target check, so a handler that moves the thing affects whether it
            // arrives.
            endDragEvent.Invoke();
            if (OverTarget()) {
                arriveEvent.Invoke();
                if (autoMoveToArriveTarget) AutoMoveToTarget(nullptr, 0, 0);
                // Without this return, isAutoBack would send an arrived thing home, and Autoback
                // would kill the settling slide just started.
                if (!isAutoBackWhenArriveCurrectTarget) return;
            }
            if (isAutoBack) Autoback();
        },
        lifetime());
}

bool SingleDragAndAutoBack::OverTarget() const {
    const engine::Object* thing = dragRectTrans.get();
    const engine::Object* target = targetRectTrans.get();
    // A missing thing or target is never over, and a distance equal to the radius still counts.
    return thing && target && glm::distance(WorldPoint3(*thing), WorldPoint3(*target)) <= targetCheckRedius;
}

void SingleDragAndAutoBack::AutoMoveToTarget(engine::Object* target, float offsetX, float offsetY) {
    if (targetRectTrans) target = targetRectTrans.get();
    engine::Object* thing = dragRectTrans.get();
    if (!target || !thing) return;
    if (move_.valid()) move_.Kill();
    move_ = engine::Tweens::Of(runtime()).MoveWorld(*thing, target->WorldPosition() + glm::vec2(offsetX, offsetY),
                                                    kToTargetSeconds);
}

void SingleDragAndAutoBack::Autoback() {
    engine::Object* thing = dragRectTrans.get();
    if (!thing) return;
    SetTakesHits(*thing, false);
    if (move_.valid()) move_.Kill();
    // The completion holds a Ref and checks it, so a tool that is gone by then is skipped.
    engine::Ref<SingleDragAndAutoBack> self(this);
    move_ = engine::Tweens::Of(runtime())
                .MoveWorld(*thing, rootPosi_, kBackSeconds)
                .SetEase(engine::Ease::InOutCirc)
                .OnComplete([self] {
                    SingleDragAndAutoBack* tool = self.get();
                    if (!tool) return;
                    // Touches come back before backEvent, so its handlers find the thing ready to
                    // be dragged again.
                    if (engine::Object* o = tool->dragRectTrans.get()) SetTakesHits(*o, true);
                    tool->backEvent.Invoke();
                });
}

}  // namespace modes::TovikToolScripts
