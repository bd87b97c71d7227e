/*
 * Ties the three top bar classes to the names content uses for them, in one chained call on the
 * given registry; the strings are separate from the C++ class names.
 */
#include "modes/common/top_panel_components.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/animation/animation_controller.h"
#include "modes/common/level_top_panels.h"

namespace modes {

void RegisterTopPanelComponents(engine::TypeRegistry& types) {
    types.Register<FindingGameTopPanelScript>("FindingGameTopPanelScript")
        .Register<BSFindingGameTopPanelScript>("BSFindingGameTopPanelScript")
        .Register<DiffGameTopPanelScript>("DiffGameTopPanelScript");
}

}  // namespace modes
