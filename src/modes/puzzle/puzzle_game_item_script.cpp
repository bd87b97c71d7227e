/*
 * Carries the state shared by all item kinds: the one-time unlock and the common record fields.
 */
#include "modes/puzzle/puzzle_game_item_script.h"

#include "engine/scene/object.h"

namespace modes {

void PuzzleGameItemScript::Unlock(PuzzleGameItemScript* sender) {
    if (unlocked || sender != unlockItem.get()) return;
    // Set before the callbacks run, so a repeated call from one returns above.
    unlocked = true;
    unlockAction.Invoke();
}

data::PGStatus PuzzleGameItemScript::BaseStatus(bool actionStatus, int status) const {
    return {name(), unlocked, static_cast<int>(PuzzleType()), actionStatus, status};
}

void PuzzleGameItemScript::ShowSelf(bool shown) {
    object().SetActive(shown);
}

}  // namespace modes
