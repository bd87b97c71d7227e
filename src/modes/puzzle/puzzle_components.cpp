/*
 * Ties the component classes of the puzzle screen to the strings that content uses for them, by
 * passing a type registry through one chain of calls. Class and string are separate arguments: the
 * compiler checks the class, but nothing here checks the string, so renaming a class does not
 * rename it for content.
 */
#include "modes/puzzle/puzzle_components.h"

#include "data/language/language_components.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/animation/animation_controller.h"
#include "modes/puzzle/level_scripts.h"
#include "modes/puzzle/puzzle_chat.h"
#include "modes/puzzle/puzzle_game_root_script.h"
#include "modes/puzzle/puzzle_game_top_panel_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "modes/puzzle/puzzle_target_list.h"

namespace modes {

// The abstract base PuzzleGameItemScript is left out of the chain, since its pure virtual methods
// mean no object of it can exist; its concrete kinds are entered instead. A new kind needs its own
// link here before content can name it.
void RegisterPuzzleComponents(engine::TypeRegistry& types) {
    types.Register<PuzzleGameNormalItem>("PuzzleGameNormalItem")
        .Register<PuzzleGameSingleItem>("PuzzleGameSingleItem")
        .Register<PuzzleGamePopItem>("PuzzleGamePopItem")
        .Register<PuzzleGameDragItem>("PuzzleGameDragItem")
        .Register<PuzzleGameBaseItem>("PuzzleGameBaseItem")
        .Register<PuzzleGameClickItem>("PuzzleGameClickItem")
        .Register<PuzzleGameShakeItem>("PuzzleGameShakeItem")
        .Register<PuzzleGameToggleItem>("PuzzleGameToggleItem")
        .Register<PuzzleGameHoldTouchItem>("PuzzleGameHoldTouchItem")
        .Register<PuzzleGameRootScript>("PuzzleGameRootScript")
        .Register<PuzzleGameItemScrollViewInitScript>("PuzzleGameItemScrollViewInitScript")
        .Register<PuzzleGameItemCellScript>("PuzzleGameItemCellScript")
        .Register<PuzzleGameTopPanelScript>("PuzzleGameTopPanelScript")
        .Register<PuzzleGameChatCell>("PuzzleGameChatCell")
        .Register<PuzzleGameChattingCtrl>("PuzzleGameChattingCtrl")
        .Register<TalkingInfoBubble>("TalkingInfoBubble")
        .Register<ChatBubble>("ChatBubble")
        .Register<AliceScript>("AliceScript")
        .Register<ChefScript>("ChefScript")
        .Register<LeaveScript>("LeaveScript")
        .Register<HoldingChange>("HoldingChange");
}

}  // namespace modes
