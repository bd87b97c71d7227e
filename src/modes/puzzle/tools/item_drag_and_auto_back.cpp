/*
 * Carries items with the finger and glides each one back to its recorded place. The start records
 * the places and adds the handlers; a press marks the current item, moves carry it, and the end of
 * the drag asks the item's node before the way back begins. An item and its place share an index,
 * so Items must keep its order while the tool runs.
 */
#include "modes/puzzle/tools/item_drag_and_auto_back.h"

#include <exception>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "framework/nodes/node_controller.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

void ItemDragAndAutoBack::OnStart() {
    BackPoints.clear();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        engine::Object* item = Items[i].get();
        // A missing item still takes an entry, so the indexes of both lists stay in step.
        BackPoints.push_back(item ? item->WorldPosition() : glm::vec2(0, 0));
        if (!item) continue;
        auto& listener = EventTriggerListener::Get(*item);
        listener.onDown.Add(
            [this, item](engine::input::PointerEvent&) {
                current_ = engine::Ref<engine::Object>(item);
                if (OnBeginDragAction) OnBeginDragAction();
            },
            lifetime());
        listener.onDrag.Add(
            [this, item](engine::input::PointerEvent& e) {
                // Only the item pressed last follows; a drag still going on another item is
                // ignored.
                if (current_.get() == item) Carry(*item, e.position);
            },
            lifetime());
        listener.onEndDrag.Add([this, i](engine::input::PointerEvent&) { LetGo(i); }, lifetime());
    }
}

void ItemDragAndAutoBack::Carry(engine::Object& item, glm::vec2 pixel) {
    // Without a DragArea the item's parent serves as the area, and an item with neither stays
    // where it is.
    const engine::Object* area = DragArea ? DragArea.get() : item.parent();
    if (!area) return;
    const auto q = ScreenToLocal(*area, pixel);
    if (!q) return;
    item.SetWorldPosition(area->World().Apply({q->x, q->y + DragPosiOffset}));
}

void ItemDragAndAutoBack::LetGo(std::size_t index) {
    engine::Object* item = Items[index].get();
    if (!item) return;
    if (auto* node = item->Get<framework::NodeController>()) {
        try {
            node->CheckCompletion();
        } catch (const std::exception& e) {
            // A faulty check must not leave the thing stuck where it was dropped.
            engine::log::Error("{}: its node could not decide: {}", item->path(), e.what());
        }
    }
    SetTakesHits(*item, false);
    // The tween ends later, when the item may be gone, so the callback looks it up again through
    // the ref.
    engine::Ref<engine::Object> ref(item);
    engine::Tweens::Of(runtime())
        .MoveWorld(*item, BackPoints[index], kBackSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([ref] {
            if (engine::Object* o = ref.get()) SetTakesHits(*o, true);
        });
    if (OnEndDragAction) OnEndDragAction();
    current_.Reset();
}

}  // namespace modes::TovikToolScripts
