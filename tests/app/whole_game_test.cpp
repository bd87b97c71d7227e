// The game played by touches alone from a fresh save: the guides as they come, each list's levels in order
// to three stars (opened as a player opens them), and the game closed and started again on the way. Then
// the shorter road on a build without offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/diff_driver.h"
#include "app/finding_driver.h"
#include "app/level_end_driver.h"
#include "app/puzzle_driver.h"
#include "app/session_fixture.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "engine/text/text_widget.h"
#include "framework/scenes/scene_management_system.h"
#include "meta/home/home_bars.h"
#include "meta/levels/level_cells.h"
#include "meta/levels/level_lists.h"
#include "meta/levels/watting_cell_script.h"
#include "meta/tutorials/tutorial_driver.h"

namespace app::testing {
namespace {

using framework::FindingType;
using meta::testing::TutorialDriver;
using LevelType = data::FindingGameLevelTitleInfo::LevelType;

/// Seconds from entering a hidden-object level until its opening zoom has ended.
constexpr double kFindingIntroSeconds = 2.5;
/// Seconds a list is given to come to rest after a tab or a drag.
constexpr double kListSettle = 1.2;
/// Seconds a press on a cell takes to become a click, and a dialog to open or close.
constexpr double kCellPress = 0.6;
/// Screen pixels a list is dragged at a time to bring a cell into view.
constexpr float kListDrag = 300;

class WholeGame : public GameRun {
protected:
    WholeGame() { player = Player::New; }

    engine::Runtime& rt() { return session->runtime(); }
    data::StatsManager& stats() { return data::StatsManager::Of(rt()); }
    TutorialDriver Guide() { return TutorialDriver(*driver); }
    bool Until(const std::function<bool()>& done, double seconds = 10) { return Guide().Until(done, seconds); }

    /// The titles of a list, in list order; only those of `type` for the hidden-object list. They belong to
    /// the run: a restart makes new ones.
    template <class List>
    std::vector<std::shared_ptr<data::LevelTitleInfo>> Titles() {
        std::vector<std::shared_ptr<data::LevelTitleInfo>> out;
        for (const auto& t : List::Instance(rt())->titles) out.push_back(t);
        return out;
    }
    std::vector<std::shared_ptr<data::LevelTitleInfo>> FindingTitles(LevelType type) {
        std::vector<std::shared_ptr<data::LevelTitleInfo>> out;
        for (const auto& t : data::FindingGameTitleSetting::Instance(rt())->titles)
            if (t->type == type) out.push_back(t);
        return out;
    }

    /// Starts (or starts again) the game on the same data folder and comes to its first home.
    void Start() {
        Begin();
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        driver->Frames(2);
        AgreeToStart();
    }
    /// The game closed and started again, as a player does between two sittings.
    void Restart() {
        End();
        ASSERT_NO_FATAL_FAILURE(Start());
        Guide().CloseSignIn();
    }

    /// Waits until the level of `title` is on the screen and ready for a finger.
    void UntilLevel(const data::LevelTitleInfo& title) {
        auto ready = [&] {
            if (session->sceneName() != title.levelSceneName) return false;
            switch (title.findingType()) {
                case FindingType::NormalItem:
                    return FindingDriver(*driver).Normal() != nullptr;
                case FindingType::BigNormalItem:
                    return FindingDriver(*driver).BigMap() != nullptr;
                case FindingType::ItemDiff:
                    return DiffDriver(*driver).level().tr1 != nullptr;
                case FindingType::PuzzleItem:
                    return PuzzleDriver(*driver).Root() != nullptr;
            }
            return false;
        };
        ASSERT_TRUE(Until(ready)) << "waited for " << title.levelSceneName << ", in " << session->sceneName();
        WaitOutAdvertisements(*driver);
        switch (title.findingType()) {
            case FindingType::NormalItem:
            case FindingType::BigNormalItem:
                driver->Wait(kFindingIntroSeconds);
                break;
            case FindingType::ItemDiff:
                DiffDriver(*driver).WaitForLevel(title);
                break;
            case FindingType::PuzzleItem:
                driver->Wait(kPuzzleChatSeconds);
                break;
        }
    }

    /// Plays the level on the screen on from its `from`th step (puzzles) or up to `most` finds (the
    /// others), the way each mode is played.
    void Play(const data::LevelTitleInfo& title, std::size_t from = 0,
              std::size_t most = std::numeric_limits<std::size_t>::max()) {
        SCOPED_TRACE(title.levelSceneName);
        switch (title.findingType()) {
            case FindingType::NormalItem:
            case FindingType::BigNormalItem:
                FindingDriver(*driver).FindAllOnScreen(most);
                break;
            case FindingType::ItemDiff:
                DiffDriver(*driver).FindAll(most);
                break;
            case FindingType::PuzzleItem: {
                const auto& levels = PuzzleLevelSteps();
                auto level = std::find_if(levels.begin(), levels.end(),
                                          [&](const PuzzleLevel& l) { return l.scene == title.levelSceneName; });
                ASSERT_NE(level, levels.end()) << "no steps solve " << title.levelSceneName;
                const std::size_t to =
                    std::min(level->steps.size(),
                             most == std::numeric_limits<std::size_t>::max() ? level->steps.size() : from + most);
                for (std::size_t i = from; i < to; ++i) PuzzleDriver(*driver).Play(level->steps[i]);
                break;
            }
        }
    }

    /// Plays the levels of a list one after another from `first`, which is on the screen, each on from
    /// the finish panel's next button; the last one's next leads home.
    void PlayOn(const std::vector<std::shared_ptr<data::LevelTitleInfo>>& titles, std::size_t first = 0) {
        for (std::size_t i = first; i < titles.size(); ++i) {
            const data::LevelTitleInfo& title = *titles[i];
            ASSERT_NO_FATAL_FAILURE(UntilLevel(title));
            ASSERT_NO_FATAL_FAILURE(Play(title));
            ASSERT_NO_FATAL_FAILURE(Next(title));
        }
    }
    /// From the end of a level played through, on by the finish panel's next button.
    void Next(const data::LevelTitleInfo& title) { Leave(title, kFinishNext); }
    /// From the end of a level played through, home by the finish panel's other button.
    void Home(const data::LevelTitleInfo& title) {
        ASSERT_NO_FATAL_FAILURE(Leave(title, kFinishLeft));
        ASSERT_TRUE(Until([&] { return driver->Find("UiRoot/Home") != nullptr; }));
    }
    /// Leaves a level played through, at three stars, by a button of its finish panel.
    void Leave(const data::LevelTitleInfo& title, const char* button) {
        const std::string scene = title.levelSceneName;
        ASSERT_TRUE(FinishLevel(*driver, button, [&] { return session->sceneName() != scene; }))
            << scene << " did not end";
        EXPECT_EQ(title.star(), 3) << scene;
    }

    static std::string HomeOf(const data::LevelTitleInfo& title) {
        switch (title.findingType()) {
            case FindingType::NormalItem:
                return meta::kNormalFindingHomeScene;
            case FindingType::BigNormalItem:
                return meta::kBigSceneHomeScene;
            case FindingType::ItemDiff:
                return meta::kDiffHomeScene;
            case FindingType::PuzzleItem:
                return meta::kPuzzleHomeScene;
        }
        return {};
    }
    /// Taps the bottom bar (and the hidden-object sub-bar) to the home that lists `title`.
    void GoHome(const data::LevelTitleInfo& title) {
        const std::string home = HomeOf(title);
        if (session->sceneName() == home) return;
        const bool finding = home == meta::kNormalFindingHomeScene || home == meta::kBigSceneHomeScene;
        if (finding && session->sceneName() != meta::kNormalFindingHomeScene &&
            session->sceneName() != meta::kBigSceneHomeScene) {
            driver->TapObject("BottomBar/tabs/tabFinding");
            driver->Wait(kListSettle);
        }
        if (session->sceneName() != home) {
            driver->TapObject(home == meta::kNormalFindingHomeScene ? "FindingSubBar/tabs/tabNormal"
                              : home == meta::kBigSceneHomeScene    ? "FindingSubBar/tabs/tabBig"
                              : home == meta::kDiffHomeScene        ? "BottomBar/tabs/tabDiff"
                                                                    : "BottomBar/tabs/tabPuzzle");
            driver->Wait(kListSettle);
        }
        ASSERT_TRUE(Until([&] { return session->sceneName() == home && driver->Find("UiRoot/Home"); }))
            << "in " << session->sceneName();
        driver->Wait(kListSettle);
    }

    /// The cell of `title` on the home now open.
    meta::LevelCell* CellOf(const data::LevelTitleInfo& title) {
        for (meta::LevelCell* cell : rt().root().GetAllInChildren<meta::LevelCell>())
            if (cell->title() == &title) return cell;
        return nullptr;
    }
    /// Drags the list until `o` can be touched on the screen, and gives back where to tap it.
    glm::vec2 BringIntoView(engine::Object& o) {
        const glm::vec2 screen = rt().screen();
        const glm::vec2 centre = screen * 0.5f;
        for (int attempt = 0; attempt < 20; ++attempt) {
            glm::vec4 r{};
            EXPECT_TRUE(engine::driver::ScreenRect(o, r)) << o.path();
            const glm::vec2 at{r.x + r.z / 2, r.y + r.w / 2};
            if (at.y > 0 && at.y < screen.y && at.x > 0 && at.x < screen.x) try {
                    return driver->HitPoint(o);
                } catch (const std::exception&) {
                    // Covered by a bar: dragged towards the middle.
                }
            const glm::vec2 way = glm::clamp(centre - at, glm::vec2(-kListDrag), glm::vec2(kListDrag));
            driver->Down(0, centre);
            driver->Frames(1);
            for (int i = 1; i <= 10; ++i) {
                driver->Move(0, centre + way * (static_cast<float>(i) / 10));
                driver->Frames(1);
            }
            driver->Up(0);
            driver->Wait(kListSettle);
        }
        ADD_FAILURE() << "could not bring " << o.path() << " into view";
        return centre;
    }
    /// Presses the cell of `title` on its home (found by the tabs), as a finger does.
    void PressCell(const data::LevelTitleInfo& title) {
        ASSERT_NO_FATAL_FAILURE(GoHome(title));
        meta::LevelCell* cell = CellOf(title);
        ASSERT_TRUE(cell && cell->object().activeInHierarchy()) << "no cell shows " << title.levelSceneName;
        driver->Tap(BringIntoView(cell->object()));
        driver->Wait(kCellPress);
    }
    /// Taps a dialog's button once it has opened, and lets it close.
    void Answer(const char* button) {
        ASSERT_TRUE(Until([&] { return driver->Find("MessagePanel/window/buttons") != nullptr; }, 2))
            << "no dialog to answer with " << button;
        driver->Wait(0.3);
        driver->TapObject(std::string("MessagePanel/window/buttons/") + button);
        driver->Wait(kCellPress);
    }
    /// Enters the level of `title` from its cell: a level played before is continued, and the start gift
    /// a player without keys is offered is declined.
    void EnterFromCell(const data::LevelTitleInfo& title) {
        ASSERT_NO_FATAL_FAILURE(PressCell(title));
        if (driver->Find("MessagePanel/window/buttons/btnCancel")) {
            ASSERT_NO_FATAL_FAILURE(Answer("btnCancel"));
        }
        if (driver->Find("GetGameGift/window")) {
            driver->TapObject("GetGameGift/window/buttons/btnCancel");
            driver->Wait(kCellPress);
        }
        ASSERT_NO_FATAL_FAILURE(UntilLevel(title));
    }
};

TEST_F(WholeGame, AFreshSavePlaysEveryLevelOfEveryModeByTouch) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The first guide leads into the kitchen and back home; the day's sign-in greets the player there, and
    // the next guide leads into its mode.
    ASSERT_NO_FATAL_FAILURE(Guide().PlayFirstTutorial());
    ASSERT_NO_FATAL_FAILURE(Guide().BackHome());
    Guide().CloseSignIn();
    ASSERT_NO_FATAL_FAILURE(Guide().FollowGuide(meta::testing::kLaterGuides[0]));
    ASSERT_NO_FATAL_FAILURE(PlayOn(Titles<data::DiffGameTitleSetting>()));

    // The first puzzle, from its guide; home from its finish panel, where the last guide waits.
    ASSERT_TRUE(Until([&] { return driver->Find("UiRoot/Home") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Guide().FollowGuide(meta::testing::kLaterGuides[1]));
    const auto puzzles = Titles<data::PuzzleGameTitleSetting>();
    ASSERT_NO_FATAL_FAILURE(UntilLevel(*puzzles[0]));
    ASSERT_NO_FATAL_FAILURE(Play(*puzzles[0]));
    ASSERT_NO_FATAL_FAILURE(Home(*puzzles[0]));

    // The big maps, from the last guide, each on from the finish panel.
    ASSERT_NO_FATAL_FAILURE(Guide().FollowGuide(meta::testing::kLaterGuides[2]));
    const auto maps = Titles<data::BSFindingGameTitleSetting>();
    ASSERT_NO_FATAL_FAILURE(PlayOn(maps));
    for (data::TutorialType t : {data::TutorialType::FindingGame, data::TutorialType::DiffGame,
                                 data::TutorialType::PuzzleGame, data::TutorialType::BSFindingGame})
        EXPECT_TRUE(Guide().Finished(t));

    // Closed and started again between two sittings: every level played keeps its stars.
    ASSERT_NO_FATAL_FAILURE(Restart());
    for (const auto& list : {Titles<data::DiffGameTitleSetting>(), Titles<data::BSFindingGameTitleSetting>()})
        for (const auto& t : list) EXPECT_EQ(t->heighestStar(), 3) << t->levelSceneName;
    EXPECT_EQ(Titles<data::PuzzleGameTitleSetting>().front()->heighestStar(), 3);
    EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{});
}

/// The same road, shorter, on a build without rewarded offers: the first level of each mode plays to its
/// end with no end gift offered and no video waited for.
class NoOffers : public WholeGame {
protected:
    NoOffers() { player = Player::Returning; }
};

TEST_F(NoOffers, TheFirstLevelOfEachModePlaysToItsEndWithoutAGift) {
    Write(data.path() / "host_settings.yaml", "switches: {incentive_ad_2: false}\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& title :
         {FindingTitles(LevelType::Normal).front(), Titles<data::BSFindingGameTitleSetting>().front(),
          Titles<data::DiffGameTitleSetting>().front(), Titles<data::PuzzleGameTitleSetting>().front()}) {
        SCOPED_TRACE(title->levelSceneName);
        ASSERT_NO_FATAL_FAILURE(EnterFromCell(*title));
        ASSERT_NO_FATAL_FAILURE(Play(*title));
        driver->Wait(1);
        EXPECT_FALSE(driver->Find("GetGameGift/window")) << "no end gift without offers";
        ASSERT_NO_FATAL_FAILURE(Home(*title));
        EXPECT_FALSE(driver->Find("HostCard")) << "no video card";
    }
    EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace app::testing
