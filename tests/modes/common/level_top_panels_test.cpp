// The three level top bars from their templates, over a stand-in level, played by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/text_widget.h"
#include "framework/animation/animation_controller.h"
#include "modes/common/level_buttons.h"
#include "modes/common/level_scene.h"
#include "modes/common/level_top_panels.h"

namespace modes {
namespace {

using framework::EventType;
using framework::FindingType;
using testing::LevelScene;
using testing::LevelSetup;

// Index i is star i + 1. The paths start at the hidden-object bar's root, so they resolve only in
// scenes built with LevelSetup's default bar.
const char* const kStars[] = {"FindingGameTopPanel/starTray/star1/full", "FindingGameTopPanel/starTray/star2/full",
                              "FindingGameTopPanel/starTray/star3/full"};

// Each case builds its own scene and saves the star count before StartLevel, so the count is
// already in place when the bar hears FGStart.
TEST(LevelTopPanelTest, ALevelOpensWithItsSavedStarsTheNextButtonAndTheTip) {
    struct Case {
        int saved;
        bool next;
        bool tip;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, true}}) {
        SCOPED_TRACE(c.saved);
        LevelScene s;
        s.level->SetStarCount(c.saved);
        s.StartLevel();
        s.driver().Frames(2);
        // Stars light from the left: with 2 saved, indices 0 and 1 are on and index 2 is off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Find(kStars[i]).activeSelf(), i < c.saved) << "star " << i;
        EXPECT_EQ(s.Find("FindingGameTopPanel/nextButton").activeSelf(), c.next);
        EXPECT_EQ(s.Find("FindingGameTopPanel/nextTip").activeSelf(), c.tip);
        s.driver().Wait(StarDisplay::kTipSeconds + 0.2);
        EXPECT_FALSE(s.Find("FindingGameTopPanel/nextTip").activeSelf()) << "the tip goes after a while";
    }
}

TEST(LevelTopPanelTest, NewStarsPopInAlsoTwoAtOnce) {
    // Three items: the second find gives one star, the third jumps to three.
    LevelScene s({.items = 3});
    s.StartLevel();
    s.driver().Frames(2);
    EXPECT_FALSE(s.Find("FindingGameTopPanel/nextButton").activeSelf()) << "no star, no next";
    // Both finds are published before a frame runs, so the bar has to count each message and not
    // just look once per frame.
    s.FindItem(0);
    s.FindItem(1);
    s.driver().Frames(1);
    EXPECT_TRUE(s.Find(kStars[0]).activeSelf());
    EXPECT_TRUE(s.Find("FindingGameTopPanel/nextButton").activeSelf());
    s.FindItem(2);
    // Only two frames pass, so the icons are already active but still small. A longer wait here
    // would let the pop finish and the scale check below 0.9 would fail.
    s.driver().Frames(2);
    EXPECT_TRUE(s.Find(kStars[1]).activeSelf());
    EXPECT_TRUE(s.Find(kStars[2]).activeSelf());
    EXPECT_LT(s.Find(kStars[2]).local().scale.x, 0.9f) << "the new icons grow in";
    s.driver().Wait(StarDisplay::kPopSeconds + 0.1);
    for (const char* star : kStars) EXPECT_FLOAT_EQ(s.Find(star).local().scale.x, 1) << star;
}

// Six runs, each bar without and with offers, on a fresh scene every time. One star is saved first
// because the next button stays hidden without any.
TEST(LevelTopPanelTest, EveryBarsNextButtonPublishesANormalItemNextAfterTheGiftWhenOffersAreOpen) {
    struct Case {
        const char* bar;
        const char* root;
        FindingType kind;
    };
    const Case cases[] = {{"finding_top_panel", "FindingGameTopPanel", FindingType::NormalItem},
                          {"bs_finding_top_panel", "BSFindingGameTopPanel", FindingType::BigNormalItem},
                          {"diff_top_panel", "DiffGameTopPanel", FindingType::ItemDiff}};
    for (const Case& c : cases)
        for (bool offers : {false, true}) {
            SCOPED_TRACE(std::string(c.bar) + (offers ? " with offers" : " without offers"));
            LevelScene s({.bar = c.bar, .kind = c.kind});
            s.level->SetStarCount(1);
            s.StartLevel();
            s.driver().Frames(2);
            // LevelScene switches offers off while it is built, so the case sets its own value
            // here, before the tap that consults it.
            s.host().offersAllowed = offers;
            const std::string root = c.root;
            ASSERT_TRUE(s.Shows(root + "/nextButton"));
            s.Tap(root + "/nextButton", 0.6);
            if (offers) {
                EXPECT_TRUE(s.Heard(EventType::FGComplete).empty()) << "the end gift comes first";
                ASSERT_TRUE(s.Shows("GetGameGift/window"));
                s.driver().Wait(2.2);
                s.Tap("GetGameGift/window/buttons/btnCancel", 0.6);
            }
            const auto done = s.Heard(EventType::FGComplete);
            // Exactly one completion may go out, whether the tap publishes it at once or only
            // after the gift is cancelled.
            ASSERT_EQ(done.size(), 1u);
            EXPECT_EQ(done[0].senderName, kNextButtonSender);
            // The kind is NormalItem on the big-map and difference bars as well, whatever kind the
            // level was started with. Listeners can tell the message by its sender name, since it
            // carries no sender object.
            EXPECT_EQ(done[0].FGType, FindingType::NormalItem);
            EXPECT_EQ(done[0].sender.object(), nullptr);
        }
}

// The waits add up to a clock for the normal bar: nothing at 19.8 s, one offer at 20.2, still one
// at 42.8, two at 43.2 and three at 66.2. So the first comes after 20 s and the others 23 s apart.
TEST(LevelTopPanelTest, TheKeyOfferComesEveryTwentyThreeSecondsUnlessFindsKeepRestartingIt) {
    LevelScene normal;
    normal.StartLevel();
    normal.driver().Wait(19.8);
    EXPECT_TRUE(normal.offers.empty());
    normal.driver().Wait(0.4);
    ASSERT_EQ(normal.offers.size(), 1u) << "20 s after the bar came";
    EXPECT_EQ(normal.offers[0].Count, 2);
    EXPECT_FLOAT_EQ(normal.offers[0].stayTime, 3);
    EXPECT_EQ(normal.offers[0].levelName, "寻物_获取钥匙");
    const glm::vec2 end =
        normal.Find("FindingGameTopPanel/adEndPos").Require<engine::RectTransform>().anchoredPosition();
    EXPECT_EQ(glm::vec2(normal.offers[0].endPos), end);
    // Had this find restarted a 20 s count, the second offer would fall due at about 40.2 s,
    // within the next wait, and the count of one would fail.
    normal.FindItem(0);
    normal.driver().Wait(22.6);
    EXPECT_EQ(normal.offers.size(), 1u) << "a find does not restart the normal bar's count";
    normal.driver().Wait(0.4);
    EXPECT_EQ(normal.offers.size(), 2u) << "43 s";
    normal.driver().Wait(23);
    EXPECT_EQ(normal.offers.size(), 3u) << "66 s";

    // Eight items keep the level unfinished through five finds. The finds span 75 s, but no gap
    // exceeds 15 s, so the 20 s count never runs out until the finds stop.
    LevelScene diff({.bar = "diff_top_panel", .kind = FindingType::ItemDiff, .items = 8});
    diff.StartLevel();
    for (int i = 0; i < 5; ++i) {
        diff.driver().Wait(15);
        diff.FindItem(i);
    }
    EXPECT_TRUE(diff.offers.empty()) << "a find every 15 s keeps the offer away";
    diff.driver().Wait(20.2);
    ASSERT_EQ(diff.offers.size(), 1u);
    EXPECT_EQ(diff.offers[0].levelName, "找不同_获取钥匙");
}

TEST(LevelTopPanelTest, ABarDestroyedInTheFrameItsOfferFallsDueOffersNothing) {
    // The frame in which the offer falls due, counted on a bar left alone.
    int due = 0;
    {
        // The inner block ends this scene before the second one is built; only the frame count is
        // carried over.
        LevelScene s;
        s.StartLevel();
        // The cap of 1800 frames ends the loop if no offer ever comes, so the test fails at the
        // assertion below instead of hanging.
        while (s.offers.empty() && due < 60 * 30) {
            s.driver().Frames(1);
            ++due;
        }
        ASSERT_EQ(s.offers.size(), 1u);
    }
    // Left in that very frame (a scene change destroys the bar before the timers run): nothing is offered
    // and nothing fails.
    LevelScene s;
    // The start must match the measured run step for step, or the frame count would not carry
    // over. Stopping at due - 1 leaves the offer one frame away.
    s.StartLevel();
    s.driver().Frames(due - 1);
    // Takes out whatever was logged up to now, so the last check sees only errors raised from the
    // destruction onwards.
    engine::log::TakeErrors();
    s.Find("FindingGameTopPanel").Destroy();
    // The first of these frames is the one in which the offer would have come; the second catches
    // anything that trails it.
    s.driver().Frames(2);
    EXPECT_TRUE(s.offers.empty());
    EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{});
}

TEST(LevelTopPanelTest, TheHammerCounterShowsTheHammersAndSwingsOnlyWithSome) {
    LevelScene s;
    s.driver().Frames(3);
    auto& count = s.Find("FindingGameTopPanel/luckyEggButton/counter/count").Require<engine::text::Text>();
    auto& swing = s.Find("FindingGameTopPanel/luckyEggButton/counter/hammer").Require<framework::AnimationController>();
    EXPECT_EQ(count.text, "X 0");
    EXPECT_FALSE(swing.playing());
    // The hammers go straight into the player's stock with no level event, so the counter has to
    // follow the stock itself, both here and when they are used up.
    s.stats().AddItem("test", false, {{data::ItemType::Hammer, 2}});
    s.driver().Frames(2);
    EXPECT_EQ(count.text, "X 2");
    EXPECT_TRUE(swing.playing());
    s.stats().UseItem(data::ItemType::Hammer, 2, "test");
    s.driver().Frames(2);
    EXPECT_EQ(count.text, "X 0");
    EXPECT_FALSE(swing.playing()) << "no hammers, no swing";
}

TEST(LevelTopPanelTest, BackGoesHomeAndTheEggAsksForTheGoldenEggs) {
    LevelScene s;
    s.StartLevel();
    s.driver().Wait(1.5);  // the bar and the egg have slid in
    s.Tap("FindingGameTopPanel/luckyEggButton");
    const auto clicks = s.Heard(EventType::PointerClick);
    // One tap must give one PointerClick, with an empty sender: the egg is recognised by its
    // sender name alone.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].senderName, kLuckyEggSender);
    EXPECT_TRUE(clicks[0].sender.empty());
    s.Tap("FindingGameTopPanel/backButton", 0.5);
    // This is the home that LevelScene sets for normal hidden-object levels, the kind the default
    // setup plays.
    EXPECT_EQ(s.CurrentScene(), "Main_普通寻物");
}

TEST(LevelTopPanelTest, AHammerLevelsDiffBarLightsItsHammerOnceWonAndExplainsItOnATap) {
    for (bool hammerLevel : {false, true}) {
        SCOPED_TRACE(hammerLevel);
        // Two items, so the two finds at the end complete the level.
        LevelScene s({.bar = "diff_top_panel", .kind = FindingType::ItemDiff, .items = 2, .hammerLevel = hammerLevel});
        s.StartLevel();
        s.driver().Frames(3);
        EXPECT_EQ(s.Find("DiffGameTopPanel/hammerIcon").activeSelf(), hammerLevel);
        // A plain level ends here: its icon is hidden, so there is nothing to tap or win.
        if (!hammerLevel) continue;
        EXPECT_FALSE(s.Find("DiffGameTopPanel/hammerIcon/won").activeSelf());
        s.Tap("DiffGameTopPanel/hammerIcon", 0.6);
        EXPECT_FLOAT_EQ(s.Find("DiffGameTopPanel/hammerHint").local().scale.x, 1);
        // The hint leaves by shrinking to scale 0, so the scale is what shows it gone; the extra
        // 0.6 s covers the shrinking after its stay.
        s.driver().Wait(DiffGameTopPanelScript::kHintStaySeconds + 0.6);
        EXPECT_FLOAT_EQ(s.Find("DiffGameTopPanel/hammerHint").local().scale.x, 0);

        s.FindItem(0);
        s.FindItem(1);  // completing a hammer level wins its hammer
        s.driver().Wait(0.5);
        EXPECT_TRUE(s.Find("DiffGameTopPanel/hammerIcon/won").activeSelf());
        EXPECT_FLOAT_EQ(s.Find("DiffGameTopPanel/hammerIcon/won").local().scale.x, 1);
    }
}

}  // namespace
}  // namespace modes
