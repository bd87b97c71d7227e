/*
 * Registers the four component classes of the spot-the-difference screen with the type registry,
 * each under its own class name as a string, so that content can refer to them by that name.
 */
#include "modes/finding/diff_components.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "modes/finding/diff_game_bottom_panel_script.h"
#include "modes/finding/diff_game_item_script.h"
#include "modes/finding/diff_game_pointer_event_script.h"
#include "modes/finding/diff_game_root_script.h"

namespace modes {

void RegisterDiffGameComponents(engine::TypeRegistry& types) {
    types.Register<DiffGameRootScript>("DiffGameRootScript")
        .Register<DiffGamePointerEventScript>("DiffGamePointerEventScript")
        .Register<DiffGameItemScript>("DiffGameItemScript")
        .Register<DiffGameBottomPanelScript>("DiffGameBottomPanelScript");
}

}  // namespace modes
