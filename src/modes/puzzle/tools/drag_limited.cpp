#include "modes/puzzle/tools/drag_limited.h"

#include <algorithm>

#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "framework/nodes/node_controller.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

glm::vec2 GlideStep(glm::vec2 at, glm::vec2 to, float lerp) {
    // The catch-up grows without bound while the finger stays away; past 1 it would fly beyond the finger.
    return at + (to - at) * std::clamp(lerp, 0.f, 1.f);
}

glm::vec2 DragLimited::PointerWorld() const {
    return ScreenToWorld(object(), PointerPosition(runtime()));
}

bool DragLimited::InArea(glm::vec2 pixel) const {
    const engine::Object* area = LimitedRectArea.get();
    if (!area) return true;
    const auto rect = LocalArea(*area);
    const auto local = ScreenToLocal(*area, pixel);
    return !rect || (local && rect->Contains(*local));
}

void DragLimited::OnCreate() {
    auto& listener = EventTriggerListener::Get(object());
    listener.onBeginDrag.Add(
        [this](engine::input::PointerEvent& e) {
            if (e.pressTarget != &object()) return;
            // Taken hold of where the finger went down, not where it had got to once the drag began.
            BeginDragPoint = ScreenToWorld(object(), e.pressPosition);
            DragPoint = PointerWorld();
            follow_.Dispose();
            follow_ = Start(Follow());
        },
        lifetime());
    listener.onDrag.Add(
        [this](engine::input::PointerEvent& e) {
            if (e.pressTarget != &object()) return;
            DragPoint = PointerWorld();
            if (!InArea(e.position)) follow_.Dispose();
        },
        lifetime());
    listener.onEndDrag.Add(
        [this](engine::input::PointerEvent&) {
            BeginDragPoint = DragPoint = {0, 0};
            LerpNum = 0;
            follow_.Dispose();
            if (ActiveNodeControllerCheck)
                if (auto* node = Get<framework::NodeController>()) node->CheckCompletion();
        },
        lifetime());
}

engine::Routine DragLimited::Follow() {
    // Where the finger took hold of the thing, kept under the finger while it glides.
    const glm::vec2 grab = BeginDragPoint - object().WorldPosition();
    for (;; co_await engine::NextFrame()) {
        const glm::vec2 at = object().WorldPosition();
        if (glm::distance(at + grab, DragPoint) >= kGlideSettled) {
            object().SetWorldPosition(GlideStep(at, DragPoint - grab, LerpNum));
            LerpNum += ItemMoveSpeed * runtime().time().dt;
        } else {
            LerpNum = 0;
        }
    }
}

}  // namespace modes::TovikToolScripts
