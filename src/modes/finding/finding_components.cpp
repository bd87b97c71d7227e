/*
 * Ties the names written in content files to the hidden-object component classes, so that the type
 * registry can find a class by its name.
 */
#include "modes/finding/finding_components.h"

#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "modes/common/effect_lifetime.h"
#include "modes/finding/cam_controller.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_game_root_script.h"
#include "modes/finding/finding_item_strip.h"

namespace modes {

// The strings are the contract with content, independent of the C++ names: a class can be renamed
// freely while its string stays, but changing a string cuts off content that still uses the old
// one. Most of the play-screen scripts come in pairs, plain and with the BS prefix, and each of
// the two needs its own entry.
void RegisterFindingComponents(engine::TypeRegistry& types) {
    types.Register<FindingGameRootScript>("FindingGameRootScript")
        .Register<BSFindingGameRootScript>("BSFindingGameRootScript")
        .Register<FindingGameItemScrollViewInitScript>("FindingGameItemScrollViewInitScript")
        .Register<BSFindingGameItemScrollViewInitScript>("BSFindingGameItemScrollViewInitScript")
        .Register<FindingGameItemCellScript>("FindingGameItemCellScript")
        .Register<BSFindingGameItemCellScript>("BSFindingGameItemCellScript")
        .Register<CameraController>("CameraController")
        .Register<FindingGameDragHandler>("FindingGameDragHandler")
        .Register<CamController>("CamController")
        .Register<DragEventHandler>("DragEventHandler")
        .Register<EffectLifetime>("EffectLifetime");
}

}  // namespace modes
