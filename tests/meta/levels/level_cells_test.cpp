// The level cells and the hidden-object list's unlocks, played by touches on the fixture lists.
#include <gtest/gtest.h>

#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "host/desktop_host.h"
#include "meta/home/home_bars.h"
#include "meta/home_run.h"
#include "meta/levels/level_cells.h"
#include "meta/levels/level_lists.h"
#include "meta/levels/watting_cell_script.h"

namespace meta {
namespace {

using LevelType = data::FindingGameLevelTitleInfo::LevelType;

// Plays a fresh fixture save by touch: a test finds a cell in the live list, presses it, answers
// the dialog that follows, then reads the scene, the titles and the player's stats. Cell counts
// within one lock type, while Title counts through the whole list, so the same level can have two
// different indexes. A test that leaves the home scene looks its cells up again afterwards.
class LevelCells : public testing::HomeRun {
protected:
    /// Seconds a press on a cell takes to become a click (press in, release).
    static constexpr double kCellPress = 0.6;

    void SetUp() override {
        BeginFixture();
        driver->Wait(1);  // the scroll into view
    }

    FindingGameTitleRootScript& List() { return driver->Find("FindingList")->Require<FindingGameTitleRootScript>(); }
    // The enumerator's value picks the section and i counts from 0 inside it: the first key level
    // is (MustVideo, 0), although it is the thirteenth title.
    LevelTitleFindingCellScript& Cell(LevelType type, std::size_t i) {
        return *List().cellScripts[static_cast<std::size_t>(type)].at(i);
    }
    // Follows the written order of the list file: 0 to 11 are everyday levels, 12 and 13 key
    // levels, 14 to 16 video levels.
    data::FindingGameLevelTitleInfo& Title(std::size_t i) {
        return *data::FindingGameTitleSetting::Instance(session->runtime())->titles.at(i);
    }
    data::StatsManager& Stats() { return data::StatsManager::Of(session->runtime()); }

    // Waits out the press animation because the click takes effect only after it; a check made
    // straight after the tap would still see the old state.
    void Press(engine::Component& cell) {
        driver->Tap(driver->HitPoint(cell.object()));
        driver->Wait(kCellPress);
    }
    /// Taps a dialog button once the dialog has opened, and lets the dialog close.
    void Answer(const char* button) {
        driver->Wait(0.5);
        driver->TapObject(std::string("MessagePanel/window/buttons/") + button);
        driver->Wait(0.6);
    }
    std::string DialogText() { return TextOf("MessagePanel/window/message"); }
};

TEST_F(LevelCells, AnOpenLevelIsEnteredAndALockedOneExplained) {
    LevelTitleFindingCellScript& first = Cell(LevelType::Normal, 0);
    EXPECT_NE(first.object().name(), FindingGameTitleRootScript::kFirstCellName) << "no tutorial follows it";
    EXPECT_EQ(first.object().Find("badge/number")->Require<engine::text::Text>().text, "1");
    // A fresh save opens only the first everyday title, so index 2 is locked and its dialog has to
    // name level 2, the one before it.
    LevelTitleFindingCellScript& third = Cell(LevelType::Normal, 2);
    EXPECT_TRUE(third._lockIcon->activeSelf());
    EXPECT_FLOAT_EQ(third._mask->color.a, LevelTitleFindingCellScript::kLockedAlpha);

    Press(third);
    ASSERT_TRUE(driver->Find("MessagePanel/window")) << "a locked cell explains itself";
    EXPECT_NE(DialogText().find("第 2 关"), std::string::npos) << DialogText();
    // The shake is caught while it runs, 0.6 s after the tap; a longer wait before this line could
    // find the lock at rest again.
    EXPECT_NE(third._lockIcon->local().rotation, 0) << "and shakes its lock";
    Answer("btnOK");
    EXPECT_EQ(Scene(), kNormalFindingHomeScene);

    Press(first);
    Settle();
    EXPECT_EQ(Scene(), "Main_寻物关卡01") << "two keys in hand: the level is entered at once";
    // Compares addresses: the current level has to be the very title object that the setting
    // holds.
    EXPECT_EQ(data::LevelTitleInfo::currentLevel(session->runtime()).get(), &Title(0));
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(LevelCells, WithoutKeysTheStartGiftComesFirst) {
    // Removes whatever the save holds, so the count reaches zero without relying on the starting
    // number. Zero keys is what sends an open, unplayed level through the gift page.
    Stats().RemoveItem(data::ItemType::Key, Stats().GetItemCount(data::ItemType::Key));
    Press(Cell(LevelType::Normal, 0));
    EXPECT_EQ(Scene(), kNormalFindingHomeScene);
    ASSERT_TRUE(driver->Find("GetGameGift/window")) << "the start gift page is offered";
    driver->TapObject("GetGameGift/window/buttons/btnCancel");
    Settle();
    EXPECT_EQ(Scene(), "Main_寻物关卡01") << "the level follows when the page closes";
}

// One answer to the restart question and what it leaves behind: OK clears the current stars and
// the item records, Cancel keeps both.
struct RestartCase {
    const char* button;
    int starsAfter;
    bool recordsKept;
};

class LevelRestart : public LevelCells, public ::testing::WithParamInterface<RestartCase> {};

// Setting 3 stars and then 2 makes the current count differ from the best, so the test can tell
// which one the dialog shows and which one a restart clears. Both answers enter the level; only
// the saved state differs.
TEST_P(LevelRestart, APlayedLevelAsksToRestartOrContinue) {
    data::FindingGameLevelTitleInfo& title = Title(0);
    title.SetStarCount(3);
    title.SetStarCount(2);
    const std::vector<data::FGStatus> records{{.itemName = "cup", .isFoundStatus = true}};
    Stats().SetFGItemInfo(framework::FindingType::NormalItem, title.levelDataName(), records);

    Press(Cell(LevelType::Normal, 0));
    ASSERT_TRUE(driver->Find("MessagePanel/window"));
    EXPECT_NE(DialogText().find("2/3"), std::string::npos) << DialogText();
    Answer(GetParam().button);
    Settle();
    EXPECT_EQ(Scene(), "Main_寻物关卡01");
    EXPECT_EQ(title.star(), GetParam().starsAfter);
    EXPECT_EQ(title.heighestStar(), 3) << "the best stars always stay";
    const auto saved = Stats().GetFGItemInfo<data::FGStatus>(framework::FindingType::NormalItem, title.levelDataName());
    EXPECT_EQ(saved.size(), GetParam().recordsKept ? 1u : 0u);
}

// The name generator drops the first three letters, so btnOK runs as OK and btnCancel as Cancel. A
// button name shorter than three letters would make substr throw.
INSTANTIATE_TEST_SUITE_P(Answers, LevelRestart,
                         ::testing::Values(RestartCase{"btnOK", 0, false}, RestartCase{"btnCancel", 2, true}),
                         [](const auto& info) { return std::string(info.param.button).substr(3); });

TEST_F(LevelCells, BestStarsShowOnTheCell) {
    Title(1).Unlock();
    Title(1).SetStarCount(2);
    Title(1).SetStarCount(1);
    // The stars were written to the title directly, so the test leaves for the big-scene home and
    // comes back to have the list shown afresh.
    driver->TapObject("FindingSubBar/tabs/tabBig");
    Settle();
    driver->TapObject("FindingSubBar/tabs/tabNormal");
    Settle(1.5);
    engine::Object& stars = *Cell(LevelType::Normal, 1).starRoot;
    EXPECT_TRUE(stars.ChildAt(0).activeSelf());
    EXPECT_TRUE(stars.ChildAt(1).activeSelf()) << "the best, not the current stars";
    EXPECT_FALSE(stars.ChildAt(2).activeSelf());
    EXPECT_FALSE(Cell(LevelType::Normal, 1)._lockIcon->activeSelf());
}

TEST_F(LevelCells, AKeyLevelOpensForAVideoEvenWithTooFewKeys) {
    // The final count rests on this start: the level asks for three keys, takes the two there are,
    // and the video makes up for the third.
    ASSERT_EQ(Stats().GetItemCount(data::ItemType::Key), 2);
    LevelTitleFindingCellScript& cell = Cell(LevelType::MustVideo, 0);
    driver->Wait(0.1);
    // Scroll the key section into view first.
    auto& view = *List().scroller;
    // 1 is the top of the list and 0 the bottom, so this lies well down the list. The press is a
    // touch on a screen point, so the cell has to be in view.
    view.SetVerticalNormalizedPosition(0.3f);
    driver->Frames(2);
    Press(cell);
    ASSERT_TRUE(driver->Find("MessagePanel/window"));
    EXPECT_NE(DialogText().find("3 把钥匙"), std::string::npos) << DialogText();
    Answer("btnOK");
    ASSERT_TRUE(driver->Find("MessagePanel/window")) << "then the video is offered";
    Answer("btnOK");
    driver->Wait(host::DesktopHost::kRewardSeconds + 0.5);
    // Checked before the wait for the fade, so the unlock cannot depend on the animation reaching
    // its end.
    EXPECT_TRUE(cell._titleInfo->unlocked()) << "saved as soon as the video rewards";
    EXPECT_EQ(Stats().GetItemCount(data::ItemType::Key), 0) << "three keys asked, two held: none left";
    driver->Wait(2.5);
    EXPECT_FLOAT_EQ(cell._mask->color.a, 0) << "the cover fades away";
    Press(cell);
    ASSERT_TRUE(driver->Find("GetGameGift/window")) << "no keys left: the start gift first";
    driver->TapObject("GetGameGift/window/buttons/btnCancel");
    Settle();
    EXPECT_EQ(Scene(), "Main_钥匙关卡01");
}

// Spends the free unlock through the header, then opens the next level with a video through the
// section's closing cell. Titles 14, 15 and 16 are the video levels, and each unlock opens just
// the next one.
TEST_F(LevelCells, VideoLevelsOpenFreeEveryTwelveHoursOrForAVideo) {
    auto& rewardCells = List().cellScripts[static_cast<std::size_t>(LevelType::RewardVideo)];
    ASSERT_EQ(rewardCells.size(), 3u);
    for (const auto& c : rewardCells) EXPECT_FALSE(c->object().activeSelf()) << "locked video levels are hidden";
    ASSERT_TRUE(List().HeaderCtrl);
    EXPECT_EQ(TextOf("header/card/picture/badge/number"), "1");
    EXPECT_EQ(List().RewardCell->shownText(), WattingCellScript::kFreeUnlockText) << "the free unlock is open";

    driver->TapObject("header/card/info/btnGetLevel");
    EXPECT_TRUE(Title(14).unlocked()) << "the first video level, saved at once";
    EXPECT_FALSE(Title(15).unlocked());
    driver->Wait(4);
    EXPECT_TRUE(rewardCells[0]->object().activeSelf());
    EXPECT_FLOAT_EQ(rewardCells[0]->_mask->color.a, 0);
    EXPECT_EQ(TextOf("header/card/picture/badge/number"), "2") << "the header moves on to the next";
    EXPECT_EQ(List().RewardCell->shownText(), WattingCellScript::kWaitUnlockText);
    // Only hours and minutes are compared: the countdown starts at 11:59:59 and some seconds have
    // already passed during the waits above.
    EXPECT_EQ(TextOf("header/card/info/timer").substr(0, 5), "11:59") << "the wait starts again";

    // The list has brought the unlocked level to the middle: the section's closing cell asks for the next.
    Press(*List().RewardCell);
    EXPECT_FALSE(Title(15).unlocked()) << "the second one waits for the video";
    driver->Wait(host::DesktopHost::kRewardSeconds + 0.5);

    EXPECT_TRUE(Title(15).unlocked());
    EXPECT_FALSE(Title(16).unlocked());
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(LevelCells, AnUnlockStaysWhenTheHomeIsLeftDuringItsAnimation) {
    driver->Tap(Centre("header/card/info/btnGetLevel"));
    // Three frames let the tap through but fall far short of the four seconds the previous test
    // allows for the animation, so the scene changes in the middle of it.
    driver->Frames(3);
    driver->TapObject("BottomBar/tabs/tabDiff");
    Settle();
    ASSERT_EQ(Scene(), kDiffHomeScene);
    // The second run uses the same content folder, and its list can know of the unlock only from
    // the save.
    End();
    Begin(FixtureOptions());
    ASSERT_TRUE(UntilHome());
    driver->Wait(1.5);
    auto& rewardCells = List().cellScripts[static_cast<std::size_t>(LevelType::RewardVideo)];
    EXPECT_TRUE(rewardCells[0]->object().activeSelf()) << "the unlocked video level is shown";
    EXPECT_FALSE(rewardCells[1]->object().activeSelf());
}

TEST_F(LevelCells, TheOtherListsNameThePreviousLevel) {
    driver->TapObject("BottomBar/tabs/tabDiff");
    Settle(1.5);
    auto& diff = driver->Find("DiffList")->Require<DiffGameTitleRootScript>();
    ASSERT_EQ(diff.cellScripts.size(), 7u);
    EXPECT_EQ(TextOf("DiffList/content/root/cell/ribbon/title"), "—— 地方01 ——");
    // Index 2 is the third level, so the dialog has to name the second one, here by its title.
    Press(*diff.cellScripts[2]);
    ASSERT_TRUE(driver->Find("MessagePanel/window"));
    EXPECT_NE(DialogText().find("「地方02」"), std::string::npos) << DialogText();
    Answer("btnOK");

    driver->TapObject("BottomBar/tabs/tabFinding");
    Settle();
    driver->TapObject("FindingSubBar/tabs/tabBig");
    Settle(1.5);
    auto& big = driver->Find("BSFindingList")->Require<BSFindingGameTitleRootScript>();
    // Index 3 is the fourth level, and this list refers to the one before it by number, 3.
    Press(*big.cellScripts[3]);
    ASSERT_TRUE(driver->Find("MessagePanel/window"));
    EXPECT_NE(DialogText().find("第 3 个"), std::string::npos) << DialogText();
}

}  // namespace
}  // namespace meta
