/*
 * Enters the framework's components in the type registry, pairing each class with a text name.
 */
#include "framework/framework_components_init.h"

#include "engine/scene/schema.h"
#include "framework/entities/scene_object_entity_holder.h"
#include "framework/entities/timer_entity.h"
#include "framework/entities/transform_world_position_linker.h"
#include "framework/init/init_dispatcher.h"
#include "framework/senders/pointer_event_sender.h"
#include "framework/senders/scene_object_state_event_sender.h"

namespace framework {

// The strings are what content refers to, so they must stay the same even if a class is renamed;
// changing one leaves content that uses the old name without its component.
void RegisterInitComponents(engine::TypeRegistry& types) {
    types.Register<Initiator>("Initiator")
        .Register<SceneObjectStateEventSender>("SceneObjectStateEventSender")
        .Register<PointerEventSender>("PointerEventSender")
        .Register<SceneObjectEntityHolder>("SceneObjectEntityHolder")
        .Register<TimerEntity>("TimerEntity")
        .Register<TransformWorldPositionLinker>("TransformWorldPositionLinker");
}

}  // namespace framework
