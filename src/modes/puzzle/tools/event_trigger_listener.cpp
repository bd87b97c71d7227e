/*
 * Finds or adds the listener of an object, so tools that watch the same object share its slots.
 */
#include "modes/puzzle/tools/event_trigger_listener.h"

#include "engine/scene/object.h"

namespace modes::TovikToolScripts {

EventTriggerListener& EventTriggerListener::Get(engine::Object& o) {
    if (auto* listener = o.Get<EventTriggerListener>()) return *listener;
    return o.Add<EventTriggerListener>();
}

}  // namespace modes::TovikToolScripts
