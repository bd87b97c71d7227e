/*
 * Hands the level-finish panel's type to the registry; the string given here is the name content
 * must use, so the two have to change together.
 */
#include "meta/finish/finish_components.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "meta/finish/level_finish_panel_script.h"

namespace meta {

void RegisterFinishComponents(engine::TypeRegistry& types) {
    types.Register<LevelFinishPanelScript>("LevelFinishPanelScript");
}

}  // namespace meta
