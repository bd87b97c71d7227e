/*
 * Adds the timed round's eight component classes to a type registry, each under a string that
 * spells its class name. The calls are chained, each Register working on what the one before it
 * returned.
 */
#include "modes/timed/timed_components.h"

#include "data/language/language_components.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "modes/timed/target_finding_game_finish_panel.h"
#include "modes/timed/target_finding_game_hud.h"
#include "modes/timed/target_finding_game_pointer_event_script.h"
#include "modes/timed/target_finding_game_root_script.h"

namespace modes {

void RegisterTimedComponents(engine::TypeRegistry& types) {
    // The string is written out apart from the class, so renaming a class does not change the name
    // it is registered under; only editing the string does.
    types.Register<TargetFindingGameRootScript>("TargetFindingGameRootScript")
        .Register<TargetFindingGamePointerEventScript>("TargetFindingGamePointerEventScript")
        .Register<TargetFindingGameTopPanelScript>("TargetFindingGameTopPanelScript")
        .Register<TargetFindingGameBottomPanelScript>("TargetFindingGameBottomPanelScript")
        .Register<TargetFindingGameTimerEffect>("TargetFindingGameTimerEffect")
        .Register<TargetFindingTimerIcon>("TargetFindingTimerIcon")
        .Register<TargetFindingGameFinishPanel>("TargetFindingGameFinishPanel")
        .Register<TargetFindingMarkerLife>("TargetFindingMarkerLife");
}

}  // namespace modes
