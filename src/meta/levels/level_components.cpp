/*
 * Registers the four cell types, the closing cell, the section header and the four list types with
 * the engine's type registry, each under a string equal to its class name. The strings are
 * separate from the C++ identifiers, so renaming a class here does not rename it for the content
 * that asks for it.
 */
#include "meta/levels/level_components.h"

#include "data/language/language_components.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/widgets/cell_effect.h"
#include "meta/levels/finding_game_item_header_script.h"
#include "meta/levels/level_cells.h"
#include "meta/levels/level_lists.h"
#include "meta/levels/watting_cell_script.h"

namespace meta {

void RegisterLevelComponents(engine::TypeRegistry& types) {
    // Only concrete classes are listed: the shared bases, such as LevelCell and NamedLevelCell,
    // have pure virtual methods and cannot be created on their own.
    types.Register<LevelTitleFindingCellScript>("LevelTitleFindingCellScript")
        .Register<LevelTitleBSFindingCellScript>("LevelTitleBSFindingCellScript")
        .Register<LevelTitleDiffCellScript>("LevelTitleDiffCellScript")
        .Register<LevelTitlePuzzleCellScript>("LevelTitlePuzzleCellScript")
        .Register<WattingCellScript>("WattingCellScript")
        .Register<FindingGameItemHeaderScript>("FindingGameItemHeaderScript")
        .Register<FindingGameTitleRootScript>("FindingGameTitleRootScript")
        .Register<BSFindingGameTitleRootScript>("BSFindingGameTitleRootScript")
        .Register<DiffGameTitleRootScript>("DiffGameTitleRootScript")
        .Register<PuzzleGameTitleRootScript>("PuzzleGameTitleRootScript");
}

}  // namespace meta
