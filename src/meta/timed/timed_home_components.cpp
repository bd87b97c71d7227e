/*
 * Enters the timed entrance's class in the type registry under a fixed string, which content uses
 * to name it and which must therefore stay unchanged.
 */
#include "meta/timed/timed_home_components.h"

#include "data/language/language_components.h"
#include "engine/anim/clip.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "meta/timed/target_finding_game_entrance_script.h"

namespace meta {

void RegisterTimedHomeComponents(engine::TypeRegistry& types) {
    types.Register<TargetFindingGameEntranceScript>("TargetFindingGameEntranceScript");
}

}  // namespace meta
