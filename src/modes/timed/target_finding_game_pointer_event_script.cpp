/*
 * Turns one tap into a PointerClick message for each hit below this object, collecting the hits
 * first and then publishing them in order for TargetFindingGameRootScript to judge.
 */
#include "modes/timed/target_finding_game_pointer_event_script.h"

#include "engine/input/event_dispatcher.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/messages/event_message.h"

namespace modes {

void TargetFindingGamePointerEventScript::OnPointerClick(engine::input::PointerEvent& e) {
    engine::Runtime& rt = runtime();
    std::vector<engine::Ref<engine::Object>> hits;
    std::vector<glm::vec2> points;
    for (const engine::input::PointerHit& hit : engine::input::EventDispatcher::Of(rt).AllHits(e.position)) {
        // This object lies under the tap too, so it is left out along with hits outside its
        // subtree.
        if (!hit.object || hit.object == &object() || !hit.object->IsDescendantOf(object())) continue;
        hits.emplace_back(*hit.object);
        points.push_back(hit.world);
    }
    // Each message may change the board (a find replaces its picture), so the hits are held safely.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        engine::Object* hit = hits[i].get();
        // An earlier message may have destroyed this object. Both lists share one index, so
        // skipping it keeps the other positions matched.
        if (!hit) continue;
        framework::EventMessage m;
        m.type = framework::EventType::PointerClick;
        m.senderName = hit->name();
        m.sender = hit;
        m.passingPosition = glm::vec3(points[i], 0);
        Publish(m);
    }
}

}  // namespace modes
