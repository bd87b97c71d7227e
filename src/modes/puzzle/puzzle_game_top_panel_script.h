#pragma once
// The puzzle screen's top bar: the level's stars, a back button, a next button and a key offer every
// 23 s. It is the family's bar (level_top_panels.h) on the puzzle level's FGStart, with the puzzle's offer
// position; unlike the spot-the-difference bar it does not restart the offer on a find, and it has no
// lucky egg, hammers or slide-in.
//
// Created with the play scene, before its FGStart: the key offer counts from creation. Main thread only.
#include "modes/common/level_top_panels.h"
#include "modes/puzzle/puzzle_target_list.h"

namespace modes {

class PuzzleGameTopPanelScript final : public LevelTopPanel {
public:
    static constexpr const char* kOfferPosition = kPuzzleKeyGrant;
    PuzzleGameTopPanelScript() : LevelTopPanel({framework::FindingType::PuzzleItem, kOfferPosition}) {}
    static void Describe(auto& s) { s.template Inherit<LevelTopPanel>(); }
};

}  // namespace modes
