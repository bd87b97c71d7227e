/*
 * Narrows the broker's EventMessage stream to StartEnterScene and runs the callback for those
 * messages; other types are filtered out before they reach it.
 */
#include "framework/widgets/scene_change.h"

#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"

namespace framework {

void OnSceneChangeBegins(engine::Runtime& runtime, engine::Lifetime& owner, std::function<void()> ended) {
    runtime.broker()
        .Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::StartEnterScene; })
        .Subscribe(
            owner, [ended = std::move(ended)](const EventMessage&) { ended(); }, "overlay ends with its scene");
}

}  // namespace framework
