// The reward panels played by touch in the whole game: a week of sign-ins, free and paid spins of the
// lucky wheel, a golden-egg game and a title's reward.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/button.h"
#include "meta/eggs/egg_prizes.h"
#include "meta/eggs/lucky_hammer_panel_script.h"
#include "meta/eggs/lucky_item.h"
#include "meta/panel_run.h"
#include "meta/shop/lucky_turntable_panel_script.h"

namespace meta {
namespace {

using I = data::ItemType;
using testing::PanelRun;

// Plays seven runs on one data folder, a day apart, so the sign-in count and the items reach the
// next day only through the save. Day one signs with the plain button, day two through the video
// and the other days with the free button, which covers the three ways of signing. An eighth run
// then checks that the finished week stays quiet.
TEST_F(PanelRun, AWeekOfSignInsStampsEachDayAndPaysItsReward) {
    player = app::testing::Player::Guided;
    const char* days[] = {"2030-03-04", "2030-03-05", "2030-03-06", "2030-03-07",
                          "2030-03-08", "2030-03-09", "2030-03-10"};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(days[d]);
        Start(std::string(days[d]) + "T09:00:00");
        // It greets the player each new day by itself.
        ASSERT_TRUE(Shows("SignUpPanel/window"));
        const bool alone = d == 0;
        EXPECT_EQ(Shows("SignUpPanel/window/buttons/btnSignUp"), alone) << "the first day signs plainly only";
        EXPECT_EQ(Shows("SignUpPanel/window/buttons/btnSignUpRv"), !alone);
        // Read anew in each run, since earlier days' rewards are already in the count.
        const int keys = stats().GetItemCount(I::Key);
        if (d == 1) {
            Tap("SignUpPanel/window/buttons/btnSignUpRv");
            WatchVideo();
        } else {
            Tap(alone ? "SignUpPanel/window/buttons/btnSignUp" : "SignUpPanel/window/buttons/btnSignUpFree", 1.2);
        }
        EXPECT_EQ(stats().CurrentSignUpCount(), d + 1);
        if (d == 0) {
            EXPECT_EQ(stats().GetItemCount(I::Key), keys + 1);
        }
        // Day two's plain reward is two keys, so the doubled one adds four.
        if (d == 1) {
            EXPECT_EQ(stats().GetItemCount(I::Key), keys + 4) << "the video doubles day two's keys";
        }
        EXPECT_TRUE(Shows("SignUpPanel/window/days/day" + std::to_string(d + 1) + "/mark/stamp"));
        // On day two the video button was tapped, yet the free button is the one checked: signing
        // either way has to use up the day.
        const char* shownButton =
            alone ? "SignUpPanel/window/buttons/btnSignUp" : "SignUpPanel/window/buttons/btnSignUpFree";
        EXPECT_FALSE(Get(shownButton).Require<engine::ui::Button>().interactable()) << "signed for today";
        // The reward page opens on top of the sign-in panel, so it is closed first.
        CloseItemsPage();
        Tap("SignUpPanel/window/btnClose");
        EXPECT_FALSE(Shows("SignUpPanel/window"));
        End();
    }
    Start("2030-03-11T09:00:00");
    EXPECT_FALSE(Shows("SignUpPanel/window")) << "no eighth day opens the panel by itself";
    EXPECT_EQ(stats().CurrentSignUpCount(), 7);
}

// Both runs start at the same default date, so the finished tutorial makes the difference and not
// a new day.
TEST_F(PanelRun, TheSignInOpensByItselfOncePerRunAfterTheFirstTutorial) {
    player = app::testing::Player::New;
    Start();
    EXPECT_FALSE(Shows("SignUpPanel/window")) << "not before the first tutorial";
    // Records the tutorial as done without playing it; the second run learns of it from the save.
    stats().FinishedTutorial(data::TutorialType::FindingGame);
    End();
    Start();
    EXPECT_TRUE(Shows("SignUpPanel/window"));
}

}  // namespace
}  // namespace meta

namespace meta {
namespace {

using I = data::ItemType;
using testing::PanelRun;

TEST_F(PanelRun, TheWheelGivesAFreeSpinThenOneForAVideoAndGuardsAPaidSpin) {
    Start();
    Tap("button_Shop");
    EXPECT_TRUE(Shows("ShopPanel/window/doors/btnTurntable/redDot")) << "a free spin waits";
    Tap("ShopPanel/window/doors/btnTurntable");
    ASSERT_TRUE(Shows("LuckyTurntablePanel/window/buttons/btnStartRotate"));
    auto& wheel = Get("LuckyTurntablePanel").Require<LuckyTurntablePanelScript>();
    // The prize is drawn, so the test adds up three item types and expects the sum to grow
    // whichever of them comes.
    const auto before = stats().GetItemCount(I::Key) + stats().GetItemCount(I::Timer) + stats().GetItemCount(I::Hammer);
    Tap("LuckyTurntablePanel/window/buttons/btnStartRotate");
    EXPECT_TRUE(wheel.spinning());
    EXPECT_FALSE(Shows("LuckyTurntablePanel/window/buttons/btnStartRotate"));
    driver->Wait(16);
    EXPECT_FALSE(wheel.spinning());
    // The face turns towards negative rotation while totalAngle is positive, hence the minus sign.
    const float rest = -Get("LuckyTurntablePanel/window/wheel/face").local().rotation;
    EXPECT_NEAR(rest, wheel.totalAngle, 0.01f) << "the wheel stops exactly on its landing";
    EXPECT_GT(stats().GetItemCount(I::Key) + stats().GetItemCount(I::Timer) + stats().GetItemCount(I::Hammer), before);
    CloseItemsPage();
    EXPECT_FALSE(stats().CanTurntable());
    EXPECT_TRUE(Shows("LuckyTurntablePanel/window/buttons/btnRV")) << "the video button once the free spin is used";

    Tap("LuckyTurntablePanel/window/buttons/btnRV");
    Dialog(true);
    WatchVideo();
    // The flag stands for a spin earned by the video. From here until its prize is paid, closing
    // the panel has to ask first, and Cancel in that dialog keeps the panel open.
    EXPECT_TRUE(wheel.rewardFlag);
    Tap("LuckyTurntablePanel/window/btnClose");
    EXPECT_TRUE(Shows("MessagePanel/window")) << "leaving an unused paid spin asks first";
    Dialog(false);
    EXPECT_TRUE(Shows("LuckyTurntablePanel/window/buttons/btnStartRotate"));
    Tap("LuckyTurntablePanel/window/buttons/btnStartRotate");
    // Tap has waited only 0.6 s since the start, against the 16 s allowed for a spin, so the wheel
    // is still turning.
    Tap("LuckyTurntablePanel/window/btnClose");
    EXPECT_TRUE(Shows("MessagePanel/window")) << "a paid spin still turning is guarded too";
    Dialog(false);
    driver->Wait(16);
    CloseItemsPage();
    // The paid spin has given its prize, so this time the panel closes without a question.
    Tap("LuckyTurntablePanel/window/btnClose");
    EXPECT_FALSE(Shows("LuckyTurntablePanel/window"));
    EXPECT_TRUE(Shows("ShopPanel/window")) << "the shop stays under the wheel";
}

TEST_F(PanelRun, AGoldenEggGameBreaksAnEggPerHammerAndPaysItsPrize) {
    Start();
    stats().AddItem("test", false, {{I::Hammer, 3}});
    Tap("button_Shop");
    EXPECT_TRUE(Shows("ShopPanel/window/doors/btnHammer/redDot")) << "three hammers light the egg door";
    Tap("ShopPanel/window/doors/btnHammer");
    auto& panel = Get("LuckyHammerPanel").Require<LuckyHammerPanelScript>();
    EXPECT_EQ(TextOf("LuckyHammerPanel/window/hammers/count"), "X 3");
    Tap("LuckyHammerPanel/window/buttons/btnStart");
    // All nine prizes are queued as soon as the game starts, before the shuffle has ended.
    ASSERT_EQ(panel.itemQueue().size(), 9u);
    driver->Wait(9);
    EXPECT_FALSE(panel.shuffling());
    LuckyItem& first = *panel.items()[0];
    const std::string egg = "LuckyHammerPanel/window/grid/eggs/egg0";
    // Each tap is one blow: the first two crack the egg and the third breaks it. The hammer and
    // the step of collection progress go with the third blow only.
    Tap(egg, 0.3);
    Tap(egg, 0.3);
    EXPECT_EQ(first.currentStatus, 2);
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 3) << "cracks cost nothing";
    Tap(egg, 0.8);
    EXPECT_TRUE(first.broken());
    EXPECT_EQ(stats().GetCollectionProgress(), 1);
    EXPECT_EQ(TextOf("LuckyHammerPanel/window/collection/used"), "x1");
    EXPECT_EQ(TextOf(egg + "/body/shown/prize/count"), "x3") << "the first game ever opens on three keys";
    CloseItemsPage();
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 2);
}

// Calls OpenItem directly, because the touch helper lets time pass after each tap and could not
// finish two eggs in one frame.
TEST_F(PanelRun, OneHammerBreaksOneEggHoweverQuicklyTwoAreFinished) {
    Start();
    stats().AddItem("test", false, {{I::Hammer, 1}});
    Tap("button_luckyegg");
    auto& panel = Get("LuckyHammerPanel").Require<LuckyHammerPanelScript>();
    Tap("LuckyHammerPanel/window/buttons/btnStart");
    driver->Wait(9);
    for (LuckyItem* e : {panel.items()[0], panel.items()[1]}) {
        // Two blows leave each egg cracked and one blow short of breaking, with the only hammer
        // still unspent.
        e->OpenItem();
        e->OpenItem();
    }
    // Both third blows land in the same frame.
    panel.items()[0]->OpenItem();
    // No frame runs between the two calls, so the second egg has to be refused at the blow itself.
    // A check that waited for the first egg's animation would let both break on one hammer.
    panel.items()[1]->OpenItem();
    driver->Wait(0.6);
    EXPECT_TRUE(panel.items()[0]->broken());
    EXPECT_FALSE(panel.items()[1]->broken());
    EXPECT_EQ(stats().GetCollectionProgress(), 1);
}

TEST_F(PanelRun, EggsLeftMidShuffleStandStillWhenThePanelOpensAgain) {
    Start();
    stats().AddItem("test", false, {{I::Hammer, 3}});
    Tap("button_luckyegg");
    auto& panel = Get("LuckyHammerPanel").Require<LuckyHammerPanelScript>();
    Tap("LuckyHammerPanel/window/buttons/btnStart");
    driver->Wait(2.5);  // the eggs are hopping to the middle
    // Makes sure the panel is really left in mid-hop; with the eggs at rest the checks below would
    // prove nothing.
    ASSERT_TRUE(panel.items()[0]->moving());
    Tap("LuckyHammerPanel/window/btnClose");
    Dialog(true);  // three hammers unused: leave all the same
    ASSERT_FALSE(Shows("LuckyHammerPanel/window"));
    Tap("button_luckyegg", 1);
    // Twenty looks 0.05 s apart cover one second, since a leftover animation could pass through
    // the rest pose in a single frame. The body's position is relative to its egg, so zero means
    // no hop wherever the egg stands in the grid.
    for (int frame = 0; frame < 20; ++frame) {
        driver->Wait(0.05);
        for (int i = 0; i < LuckyHammerPanelScript::eggCount; ++i) {
            const engine::Object& body = Get("LuckyHammerPanel/window/grid/eggs/egg" + std::to_string(i) + "/body");
            ASSERT_EQ(body.local().rotation, 0.f) << "egg " << i << " still leans";
            ASSERT_EQ(body.local().position, glm::vec2(0)) << "egg " << i << " still hops";
        }
    }
}

// Takes the bar from 49 to 50 with the first egg, past its end with the second, and on to 2 in the
// new bar with the third. The item counts at the end show that no milestone was skipped or paid
// twice.
TEST_F(PanelRun, TheHammerPastFiftyRestartsTheBarOnceAndPaysEachMilestoneOnce) {
    Start();
    // Forty-nine hammers used before, the first two milestones claimed, three hammers to hand.
    stats().AddCollectionProgress(49);
    stats().SetProgressCollected(0, true);
    stats().SetProgressCollected(1, true);
    stats().AddItem("test", false, {{I::Hammer, 3}});
    // Without this the game would count as the first one, which opens on three fixed keys, and the
    // queue could not be matched to the eggs.
    stats().SetFirstLuckyEgg();  // not the first game, so the prizes come in their drawn order
    Tap("button_luckyegg");
    auto& panel = Get("LuckyHammerPanel").Require<LuckyHammerPanelScript>();
    Tap("LuckyHammerPanel/window/buttons/btnStart");
    driver->Wait(9);
    // A copy taken before any egg is broken, so the expected sums do not depend on what the panel
    // does with its own queue later.
    const std::vector<data::GetItemInfo> prizes = panel.itemQueue();
    std::map<I, int> expected;
    // Hammers are left out, as the game itself spends them; only the types that the milestones
    // below pay are followed.
    for (I t : {I::Key, I::Timer, I::FindHint}) expected[t] = stats().GetItemCount(t);
    // Breaks one egg with three blows, then closes reward pages until none is left and returns how
    // many there were. The longer last wait gives the first page time to open, and each close
    // waits before the loop looks for another.
    auto breakEgg = [&](int index) {
        const std::string egg = "LuckyHammerPanel/window/grid/eggs/egg" + std::to_string(index);
        Tap(egg, 0.3);
        Tap(egg, 0.3);
        Tap(egg, 1.2);
        int pages = 0;
        for (; Shows("GetItemPanel/window"); ++pages) CloseItemsPage();
        return pages;
    };
    breakEgg(0);
    EXPECT_EQ(stats().GetCollectionProgress(), 50);
    driver->Wait(1.5);  // the last milestone shows and becomes tappable
    // Passing fifty pays the milestones still unclaimed: 0 and 1 were marked as collected above,
    // which leaves three pages beside the prize.
    EXPECT_EQ(breakEgg(1), 1 + 3) << "the egg's prize and milestones 2, 3 and 4, each on its own page";
    driver->Wait(1.5);  // the bar runs back to empty
    while (Shows("GetItemPanel/window")) CloseItemsPage();
    EXPECT_EQ(stats().GetCollectionProgress(), 1) << "the hammer that passed fifty counts in the new bar";
    // The restart clears the marks of all five milestones, including the two set by hand, so the
    // new bar can pay them again.
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(stats().ProgressIsCollected(k)) << "milestone " << k;
    breakEgg(2);
    EXPECT_EQ(stats().GetCollectionProgress(), 2);

    // The three eggs' prizes, plus milestones 2, 3 and 4 once each (0 and 1 were claimed before).
    for (int i = 0; i < 3; ++i)
        for (const data::GetItemInfo& line : EggPrizePayout(prizes[i]))
            if (expected.count(line.type)) expected[line.type] += line.itemCount;
    // Milestones 2, 3 and 4 together give 22 keys, 10 timers and 10 hints. Paying one of them
    // twice, or paying 0 or 1 again, would break these sums.
    expected[I::Key] += 5 + 7 + 10;
    expected[I::Timer] += 10;
    expected[I::FindHint] += 10;
    for (auto [type, count] : expected) EXPECT_EQ(stats().GetItemCount(type), count) << static_cast<int>(type);
}

// At player level 2 the row of title 1 can be claimed while title 3 is still locked, so one list
// shows both states.
TEST_F(PanelRun, ATitlesRewardIsClaimedOnceFromTheAchievements) {
    Start();
    stats().SetCurrentPlayerLevel(2);
    Tap("button_Achievement");
    const std::string row = "AchievementPanel/window/list/viewport/content/title1";
    EXPECT_TRUE(Shows(row + "/btnGetItem/redDot"));
    EXPECT_FALSE(Shows(row + "/lockMask"));
    EXPECT_TRUE(Shows("AchievementPanel/window/list/viewport/content/title3/lockMask")) << "not reached yet";
    const int keys = stats().GetItemCount(I::Key);
    Tap(row + "/btnGetItem");
    EXPECT_EQ(stats().GetItemCount(I::Key), keys + 2);
    EXPECT_TRUE(stats().IsGotLevelUpItem(1));
    // The reward page has to go before the row's button can be tapped again.
    CloseItemsPage();
    EXPECT_EQ(TextOf(row + "/btnGetItem/label"), "已领取");
    // The second tap goes to the same button, now labelled as claimed, and the key count must stay
    // where the first claim left it.
    Tap(row + "/btnGetItem");
    EXPECT_EQ(stats().GetItemCount(I::Key), keys + 2) << "claimed once";
    EXPECT_FALSE(Shows("AchievementPanel/window/list/viewport/content/title0/btnGetItem")) << "title 0 gives nothing";
}

}  // namespace
}  // namespace meta
