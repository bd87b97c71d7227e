// Every puzzle level of the list, entered as a player enters it and checked against what its screen relies
// on: each target has exactly one info, so the list shows one cell per target, bound to it; the title has a
// thumbnail; nothing is logged as an error. A failure names the level and what it breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/session_fixture.h"
#include "data/catalogue/level_data.h"
#include "engine/core/log.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/puzzle/puzzle_game_root_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "modes/puzzle/puzzle_target_list.h"

namespace app {
namespace {

using testing::GameRun;

class PuzzleLevelContent : public GameRun {
protected:
    /// What every level of the list breaks, each line beginning with the level's scene name.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        auto list = data::PuzzleGameTitleSetting::Instance(session->runtime());
        if (!list) return {"the puzzle list is not loaded with the home"};
        for (const auto& title : list->titles) {
            const std::string& level = title->levelSceneName;
            for (const std::string& p : LevelProblems(*title)) problems.push_back(level + ": " + p);
            ++checked;
        }
        return problems;
    }

    std::vector<std::string> LevelProblems(data::LevelTitleInfo& title) {
        std::vector<std::string> problems;
        if (!title.levelThumb) problems.push_back("no thumbnail in the puzzle home's list");
        engine::log::TakeErrors();
        // Past the first, the levels are locked on a new save: go in as the test hooks of a level list do.
        framework::SceneManagementSystem::EnterScene(session->runtime(), title.levelSceneName);
        modes::PuzzleGameItemScrollViewInitScript* list = nullptr;
        modes::PuzzleGameRootScript* root = nullptr;
        for (int i = 0; i < 600 && !(list && !list->cellScripts().empty()); ++i) {
            driver->Frames(1);
            engine::Object* world = driver->Find("PuzzlePlayWorld");
            root = world ? world->Get<modes::PuzzleGameRootScript>() : nullptr;
            if (!root || root->currentGame()->name != title.levelDataName()) root = nullptr;
            engine::Object* o = root ? driver->Find("PuzzleGame_FindingItemScrollView") : nullptr;
            list = o ? o->Get<modes::PuzzleGameItemScrollViewInitScript>() : nullptr;
        }
        if (!root || !list) {
            problems.push_back("the level does not open with its target list");
            return problems;
        }
        std::vector<std::string> targets;
        for (const auto& item : root->actionableItems())
            if (item && item->PuzzleType() == modes::PuzzleItemType::TargetItem) targets.push_back(item->name());
        const auto& infos = root->currentGame()->itemInfos;
        for (const std::string& p : modes::TargetInfoProblems(infos, targets)) problems.push_back(p);

        // The list keeps each cell with its own target, also past a target that got none.
        const auto& items = list->itemList();
        const auto& cells = list->cellScripts();
        if (items.size() != cells.size()) problems.push_back("the list's targets and cells differ in number");
        for (std::size_t i = 0; i < std::min(items.size(), cells.size()); ++i) {
            const auto* cell = cells[i].get();
            if (!cell || !items[i] || cell->currentItem() != items[i].get() ||
                items[i]->name().find(cell->info().name) == std::string::npos)
                problems.push_back("cell " + std::to_string(i) + " is not bound to its own target");
        }
        for (const std::string& e : engine::log::TakeErrors()) problems.push_back("logged: " + e);
        // The next level is entered straight from this one, as the finish panel's next button does: the
        // play screen must be built afresh for it, not left holding this level's picture.
        return problems;
    }

    int checked = 0;
};

TEST_F(PuzzleLevelContent, EveryLevelHasOneInfoPerTargetAndAThumbnail) {
    Begin();
    ASSERT_TRUE(UntilHome());
    for (const std::string& p : Problems()) ADD_FAILURE() << p;
    EXPECT_GE(checked, 6);
}

// The check itself, on a copy of the content where one level lost a target's info: the level is named,
// that target gets no cell, and the targets after it keep their own cells.
TEST_F(PuzzleLevelContent, ATargetWithoutAnInfoIsReportedByLevelAndLeavesTheOthersInStep) {
    SessionOptions o = Options();
    o.paths.content = CopyContent();
    const auto file = o.paths.content / "levels/puzzle/garden/level.yaml";
    std::ifstream in(file);
    std::string text(std::istreambuf_iterator<char>(in), {});
    const std::size_t kite = text.find("\n  - {name: kite,");
    ASSERT_NE(kite, std::string::npos);
    text.erase(kite, text.find('\n', kite + 1) - kite);
    Write(file, text);

    Begin(o);
    ASSERT_TRUE(UntilHome());
    const std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(problems.front(), "Main_花园早晨: the target kite has no info, so it gets no cell in the list");
}

}  // namespace
}  // namespace app
