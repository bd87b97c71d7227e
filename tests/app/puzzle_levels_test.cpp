// Every puzzle level solved by touches and tilts alone: once straight through, and once leaving the level
// and coming back after every step. Each step is what a player does; the test then checks that every
// target was found and saved.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/puzzle_driver.h"
#include "app/session_fixture.h"
#include "data/rules/saved_records.h"
#include "data/rules/stats_manager.h"
#include "engine/input/desktop_input.h"
#include "engine/render/camera.h"
#include "engine/text/text_widget.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/puzzle/puzzle_game_root_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "support/temp_dir.h"

namespace app::testing {
namespace {

constexpr const char* kHomeScene = "Main_普通寻物";

class PuzzleRun : public GameRun {
protected:
    PuzzleDriver Finger() { return PuzzleDriver(*driver); }
    modes::PuzzleGameRootScript* Root() { return Finger().Root(); }
    void Play(const PuzzleStep& s) { Finger().Play(s); }
    void Enter(const std::string& scene) {
        framework::SceneManagementSystem::EnterScene(session->runtime(), scene);
        for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
        ASSERT_NE(Root(), nullptr) << "the level of " << scene << " did not open";
        driver->Wait(kPuzzleChatSeconds);
    }
    /// Like a player pressing back again while a short scene holds the level.
    void Leave() {
        for (int i = 0; i < 600 && Root(); ++i) {
            if (i % 60 == 0) framework::SceneManagementSystem::EnterScene(session->runtime(), kHomeScene);
            driver->Frames(1);
        }
        ASSERT_EQ(Root(), nullptr);
        driver->Wait(0.5);
    }
    void BeginOn(const std::filesystem::path& folder) {
        SessionOptions o = Options();
        o.paths.data = folder;
        Begin(o);
    }
    /// The saved record of the level's item of that name; an empty record when there is none.
    data::PGStatus Saved(const std::string& levelName, const std::string& item) {
        for (const auto& r : data::StatsManager::Of(session->runtime())
                                 .GetFGItemInfo<data::PGStatus>(framework::FindingType::PuzzleItem, levelName))
            if (r.itemName == item) return r;
        ADD_FAILURE() << item << " is not saved";
        return {};
    }
    void ExpectAllFound(const PuzzleLevel& level) {
        auto records = data::StatsManager::Of(session->runtime())
                           .GetFGItemInfo<data::PGStatus>(framework::FindingType::PuzzleItem, level.levelName);
        int targets = 0;
        for (const auto& r : records)
            if (r.type == data::PGStatus::TargetItem) {
                ++targets;
                EXPECT_TRUE(r.actionStatus) << r.itemName << " is not found";
            }
        EXPECT_GE(targets, 5);
    }
};

class PuzzleLevels : public PuzzleRun, public ::testing::WithParamInterface<PuzzleLevel> {};

TEST_P(PuzzleLevels, SolvedStraightThrough) {
    const PuzzleLevel& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter(level.scene);
    for (const PuzzleStep& s : level.steps) Play(s);
    Leave();
    ExpectAllFound(level);
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_P(PuzzleLevels, SolvedLeavingAfterEveryStep) {
    const PuzzleLevel& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    for (const PuzzleStep& s : level.steps) {
        Enter(level.scene);
        Play(s);
        Leave();
    }
    ExpectAllFound(level);
}

/// The save folder as it is now, as a game killed at this moment leaves it.
void CopySave(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& e : std::filesystem::directory_iterator(from))
        if (e.path().filename() != Session::kLockFile) std::filesystem::copy(e.path(), to / e.path().filename());
}

// A find is kept however the run ends right after it: killed with the level on the screen, or closed.
TEST_P(PuzzleLevels, AFindSurvivesAKillAndAClose) {
    const PuzzleLevel& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter(level.scene);
    std::string find;  // the first target the steps find, and what led up to it
    for (const PuzzleStep& s : level.steps) {
        engine::Object* o = s.object.empty() ? nullptr : driver->Find(s.object);
        const std::string target = o && o->Get<modes::PuzzleGameSingleItem>() ? o->name() : "";
        Play(s);
        if (!target.empty()) {
            find = target;
            break;
        }
    }
    ASSERT_FALSE(find.empty()) << "no step finds a target";
    support::TempDir killed;
    CopySave(data.path(), killed.path());
    End();
    for (const std::filesystem::path& folder : {data.path(), killed.path()}) {
        BeginOn(folder);
        ASSERT_TRUE(UntilHome());
        EXPECT_TRUE(Saved(level.levelName, find).actionStatus) << find << " in " << folder;
        End();
    }
}

// What is not a find (a door opened, leaves tapped away) is saved when the game goes to the background or
// closes, so a game killed after either comes back with it.
TEST_F(PuzzleRun, ChangesSurviveTheBackgroundAndAClose) {
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_花园早晨");
    Play({PuzzleStep::Tap, "tree_leaves", "", 3});
    driver->Background();
    driver->Frames(2);
    support::TempDir backgrounded;
    CopySave(data.path(), backgrounded.path());
    Play({PuzzleStep::Tap, "shed_door"});
    End();

    BeginOn(backgrounded.path());
    ASSERT_TRUE(UntilHome());
    EXPECT_EQ(Saved("花园早晨", "tree_leaves").status, 3);
    End();
    BeginOn(data.path());
    ASSERT_TRUE(UntilHome());
    EXPECT_EQ(Saved("花园早晨", "tree_leaves").status, 3);
    EXPECT_EQ(Saved("花园早晨", "shed_door").status, 1);
    Enter("Main_花园早晨");
    EXPECT_EQ(driver->Find("tree_leaves"), nullptr) << "the leaves were tapped away";
    EXPECT_EQ(driver->Find("shed_door"), nullptr) << "the shed is open";
    EXPECT_NE(driver->Find("shovel"), nullptr);
}

// Grandpa's boat sails in once the lighthouse is lit, and the level holds on to the player while it does.
// A run closed in the middle of that brings the boat in on the next start, and the level lets go again.
TEST_F(PuzzleRun, TheBoatCutShortByACloseComesInOnTheNextStart) {
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_灯塔之夜");
    Play({PuzzleStep::Hold, "switch_box", "", 1, 2.6});
    framework::SceneManagementSystem::EnterScene(session->runtime(), kHomeScene);
    driver->Frames(30);
    EXPECT_NE(Root(), nullptr) << "the level was left while the boat sailed in";
    EXPECT_EQ(driver->Find("boat_at_pier"), nullptr);
    driver->Background();
    driver->Frames(2);
    End();

    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_灯塔之夜");
    EXPECT_NE(driver->Find("boat_at_pier/fish_striped"), nullptr) << "the boat did not come in";
    Leave();
}

// The opening chat waits a moment before its first line. A player who leaves in that moment does not get
// it later on another screen, and gets it from the start when coming back.
TEST_F(PuzzleRun, AChatLeftBeforeItSpeaksEndsWithTheLevelAndStartsAgainOnReturn) {
    Begin();
    ASSERT_TRUE(UntilHome());
    framework::SceneManagementSystem::EnterScene(session->runtime(), "Main_花园早晨");
    for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
    ASSERT_NE(Root(), nullptr);
    driver->Frames(10);  // its first line is half a second away
    Leave();
    driver->Wait(3);
    EXPECT_EQ(driver->Find("TalkBox"), nullptr);
    for (const std::string& e : engine::log::TakeErrors()) ADD_FAILURE() << e;

    framework::SceneManagementSystem::EnterScene(session->runtime(), "Main_花园早晨");
    for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
    driver->Wait(1.5);
    engine::Object* box = driver->Find("TalkBox/text");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_EQ(box->Require<engine::text::Text>().text, "早上好！来帮奶奶收拾一下花园吧。");
}

INSTANTIATE_TEST_SUITE_P(Puzzle, PuzzleLevels, ::testing::ValuesIn(PuzzleLevelSteps()),
                         [](const auto& info) { return "Level" + std::to_string(info.index); });

}  // namespace
}  // namespace app::testing
