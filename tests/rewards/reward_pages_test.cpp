// The three reward pages from their templates, played by touch through the driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/text/text_widget.h"
#include "rewards/get_game_gift.h"
#include "rewards/get_item_panel_script.h"
#include "rewards/get_more_key.h"
#include "rewards/reward_scene.h"
#include "rewards/reward_text.h"

namespace rewards {
namespace {

using data::GetItemInfo;
using I = data::ItemType;

// The scene is declared first, because the three page references are looked up in its runtime.
// They point at objects in the scene and are valid only until those are destroyed.
struct RewardPagesTest : ::testing::Test {
    testing::RewardScene s;
    GetItemPanelScript& received = *GetItemPanelScript::Instance(s.runtime());
    GetMoreKey& keys = *GetMoreKey::Instance(s.runtime());
    GetGameGift& gift = *GetGameGift::Instance(s.runtime());

    // Any error logged during a test fails it, even when its own checks passed.
    void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }

    // The count texts of the lines on show, from first to last, so comparing them checks the order
    // as well.
    std::vector<std::string> Counts() {
        std::vector<std::string> out;
        for (GetItem* line : received.items()) out.push_back(line->itemText->text);
        return out;
    }
    std::string TextOf(const std::string& path) { return s.Find(path).Require<engine::text::Text>().text; }
    // Touches the object and lets 0.6 seconds pass, so that the page has reacted before the next
    // check.
    void Tap(const std::string& path) {
        s.driver().TapObject(path);
        s.driver().Wait(0.6);
    }
};

TEST_F(RewardPagesTest, TheItemsPageShowsItsLinesAndClosesByTouch) {
    ASSERT_FALSE(s.Find("GetItemPanel").activeSelf()) << "the page starts hidden";
    int finals = 0;
    received.SetFinalAction([&] { ++finals; });
    // The timer is given first on purpose of the check below: the page has its own order and puts
    // the key line before it.
    s.stats().AddItem("签到", true, {{I::Timer, 3}, {I::Key, 105}});
    s.driver().Wait(1.5);
    EXPECT_TRUE(s.Shows("GetItemPanel/window/btnClose"));
    EXPECT_EQ(Counts(), (std::vector<std::string>{CountSpriteText(105), CountSpriteText(3)}))
        << "the rules show keys before timers";
    for (GetItem* line : received.items())
        EXPECT_FLOAT_EQ(line->animRectTrans->object().local().scale.x, 1) << "every line has popped in";
    EXPECT_EQ(TextOf("GetItemPanel/window/ribbon/title"), "恭喜获得");

    Tap("GetItemPanel/window/btnClose");
    EXPECT_FALSE(s.Find("GetItemPanel").activeSelf());
    EXPECT_FALSE(received.isShowing());
    EXPECT_TRUE(received.items().empty());
    EXPECT_EQ(finals, 1);
    // Closing a page that is already closed must not run the final action again.
    received.ClosePanel();
    s.driver().Wait(0.6);
    EXPECT_EQ(finals, 1) << "the final action runs once";
}

TEST_F(RewardPagesTest, AKeyRewardGrantedWhileTheItemsPageIsOpenWaitsAndLeavesTheKeyPageOpen) {
    keys.SetPage(3, 0, 0, 0, 0);
    int nexts = 0;
    keys.OpenPage(
        {}, [] {}, false, [&] { ++nexts; });
    s.driver().Wait(0.6);
    // The host now keeps the reward back until PayRewards, as if the video were still playing.
    s.host->holdRewards = true;
    Tap("GetMoreKey/window/buttons/btnOK");
    // While the video plays, another grant opens the items page; then the video's reward arrives.
    s.stats().AddItem("签到", true, {{I::Timer, 1}});
    s.driver().Wait(0.6);
    const int heldBefore = s.stats().GetItemCount(I::Key);
    s.host->PayRewards();
    // The keys are added as soon as the reward arrives; only the page that shows them has to wait.
    EXPECT_EQ(s.stats().GetItemCount(I::Key), heldBefore + 3);
    EXPECT_EQ(received.queued(), 1u) << "the grant waits for the open page";

    // Closing the first page brings up the queued one, whose single line shows the 3 keys from the
    // video.
    Tap("GetItemPanel/window/btnClose");
    EXPECT_TRUE(received.isShowing()) << "the waiting page follows";
    EXPECT_EQ(Counts(), std::vector<std::string>{CountSpriteText(3)});
    Tap("GetItemPanel/window/btnClose");
    EXPECT_FALSE(received.isShowing());
    EXPECT_TRUE(s.Shows("GetMoreKey/window")) << "the key page's close was cleared with the first page";
    // The next action belongs to the key page's closing, and that page is still open.
    EXPECT_EQ(nexts, 0);
}

TEST_F(RewardPagesTest, TheKeyPageGrantsOnceAfterAReward) {
    struct Case {
        const char* what;
        bool setPage;
        bool levelUp;
        std::string video;
        std::vector<GetItemInfo> granted;
        std::string title;
    };
    // The level-up page pays the 2 keys set by SetPage for the "double" video. Without SetPage the
    // page falls back to 1 key and "freemagnifier".
    const Case cases[] = {
        {"level-up page", true, true, "double", {{I::Key, 2}}, "升级奖励"},
        {"page before any SetPage", false, false, "freemagnifier", {{I::Key, 1}}, "钥匙不够啦"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a scene of its own, so events and videos count from zero and no earlier
        // SetPage carries over into the second case.
        testing::RewardScene scene;
        GetMoreKey& page = *GetMoreKey::Instance(scene.runtime());
        if (c.setPage) page.SetPage(2, 1, 1, 1, 1);
        int collected = 0, declined = 0, nexts = 0;
        page.OpenPage([&] { ++collected; }, [&] { ++declined; }, c.levelUp, [&] { ++nexts; });
        scene.driver().Wait(0.6);
        EXPECT_EQ(scene.Find("GetMoreKey/window/ribbon/title").Require<engine::text::Text>().text, c.title);
        // Opening the page reports the exposure once, as an event without parameters.
        EXPECT_EQ(scene.singleEvents, std::vector<std::string>{"qx_ad_exposure"});
        const int held = scene.stats().GetItemCount(I::Key);

        scene.driver().TapObject("GetMoreKey/window/buttons/btnOK");
        scene.driver().Wait(0.6);
        // The page picks the video's name, and the reward is paid at once because this host does
        // not hold it back.
        EXPECT_EQ(scene.host->fake.videos, std::vector<std::string>{c.video});
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(scene.host->fake.pages, std::vector<std::vector<GetItemInfo>>{})
            << "pages go to our page, not the host";
        EXPECT_EQ(scene.stats().GetItemCount(I::Key), held + c.granted[0].itemCount);
        EXPECT_TRUE(GetItemPanelScript::Instance(scene.runtime())->isShowing());

        scene.driver().TapObject("GetItemPanel/window/btnClose");
        // Leaves time for two closings, the items page first and the key page after it.
        scene.driver().Wait(1);
        EXPECT_FALSE(scene.Find("GetMoreKey").activeSelf()) << "the items page closes the key page after it";
        EXPECT_EQ(nexts, 1);
        EXPECT_EQ(declined, 0);
        // Read again after both pages have closed, since closing must not pay a second time.
        EXPECT_EQ(scene.stats().GetItemCount(I::Key), held + c.granted[0].itemCount) << "granted once";
        EXPECT_EQ(scene.host->fake.videos.size(), 1u);
    }
}

// The reward must not depend on the page that asked for it: the grant has to work after that page
// has been destroyed.
TEST_F(RewardPagesTest, AVideoRewardArrivingAfterItsPageIsGoneIsStillGranted) {
    struct Case {
        const char* page;
        std::function<void()> open;
        int keysEarned;
    };
    keys.SetPage(3, 0, 0, 0, 0);
    // Each case destroys its own page for good, so a later case must not use the page of an
    // earlier one.
    const Case cases[] = {
        {"GetMoreKey", [&] { keys.OpenPage({}, [] {}, false, {}); }, 3},
        {"GetGameGift", [&] { gift.OpenPage(GameGiftPageType::End, {}); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        c.open();
        // Long enough for either page to have all its buttons on show.
        s.driver().Wait(2.5);
        s.host->holdRewards = true;
        Tap(std::string(c.page) + "/window/buttons/btnOK");
        const int held = s.stats().GetItemCount(I::Key);
        // The scene changes while the video plays: the page is destroyed before the reward arrives.
        s.Find(c.page).Destroy();
        // Lets the destruction take effect before the reward comes in.
        s.driver().Frames(2);
        s.host->PayRewards();
        s.host->holdRewards = false;
        EXPECT_EQ(s.stats().GetItemCount(I::Key), held + c.keysEarned);
        s.driver().Wait(1.5);
        EXPECT_TRUE(received.isShowing()) << "the grant is shown";
        // Closes the items page, so the next case starts with nothing showing or queued.
        Tap("GetItemPanel/window/btnClose");
    }
}

TEST_F(RewardPagesTest, WithoutACancelActionTheCancelButtonWaitsTwoSeconds) {
    // The second argument, the cancel action, is empty here; that alone makes the button wait.
    keys.OpenPage({}, {}, false, {});
    s.driver().Wait(1.5);
    EXPECT_FALSE(s.Shows("GetMoreKey/window/buttons/btnCancel"));
    // 1.5 + 1 = 2.5 seconds after opening, past the two-second wait.
    s.driver().Wait(1);
    EXPECT_TRUE(s.Shows("GetMoreKey/window/buttons/btnCancel"));
    Tap("GetMoreKey/window/buttons/btnCancel");
    EXPECT_FALSE(s.Find("GetMoreKey").activeSelf());
}

TEST_F(RewardPagesTest, AClosedOfferGateHidesTheWatchButtons) {
    // The gate is asked for both pages. When it says no, the video offer goes but cancel stays, so
    // the player can still leave.
    RewardPages::Of(s.runtime()).SetOfferGate([] { return false; });
    keys.OpenPage({}, [] {}, false, {});
    s.driver().Wait(0.6);
    EXPECT_FALSE(s.Shows("GetMoreKey/window/buttons/btnOK"));
    EXPECT_FALSE(s.Shows("GetMoreKey/window/message"));
    EXPECT_TRUE(s.Shows("GetMoreKey/window/buttons/btnCancel"));
    Tap("GetMoreKey/window/buttons/btnCancel");
    gift.OpenPage(GameGiftPageType::Start, {});
    s.driver().Wait(0.6);
    EXPECT_FALSE(s.Shows("GetGameGift/window/buttons/btnOK"));
    EXPECT_TRUE(s.Shows("GetGameGift/window/buttons/btnCancel"));
}

TEST_F(RewardPagesTest, TheGiftPagesShowTheirContentsAndGrantTheDrawnGift) {
    // Both types run on the same page object, so the second pass also checks that opening resets
    // what the first left behind.
    for (GameGiftPageType type : {GameGiftPageType::Start, GameGiftPageType::End}) {
        const bool end = type == GameGiftPageType::End;
        SCOPED_TRACE(end ? "End" : "Start");
        int nexts = 0;
        gift.OpenPage(type, [&] { ++nexts; });
        s.driver().Wait(0.6);
        EXPECT_EQ(TextOf("GetGameGift/window/ribbon/title"), end ? "过关礼包" : "开局礼包");
        EXPECT_EQ(s.Shows("GetGameGift/window/contents/item2/icon"), end);
        EXPECT_EQ(s.Shows("GetGameGift/window/buttons/btnCancel"), !end) << "the End page holds cancel back";
        if (end) {
            // The sprites are indexed by item type, so the picture has to match the drawn item.
            EXPECT_EQ(gift.itemImage2->sprite, gift.giftSprites[static_cast<std::size_t>(gift.itemArray()[1].type)]);
        }
        // Copied before the video, so the check below compares against what was drawn for this
        // opening.
        const std::vector<GetItemInfo> drawn = gift.itemArray();
        s.driver().Wait(2);
        // The scene is shared by both passes, so the first pass's video has to be cleared before
        // the second is checked.
        s.host->fake.videos.clear();

        s.driver().TapObject("GetGameGift/window/buttons/btnOK");
        s.driver().Wait(0.6);
        EXPECT_EQ(s.host->fake.videos, std::vector<std::string>{end ? "nextgift" : "startgift"});
        ASSERT_TRUE(received.isShowing());
        EXPECT_EQ(received.items().front()->itemImg->sprite, received.itemsSprite[0]) << "a key comes first";
        EXPECT_GE(received.items().size(), 1u);
        // The gift is drawn at random, so the number of lines is only bounded: at least one and no
        // more than were drawn.
        EXPECT_LE(received.items().size(), drawn.size());
        Tap("GetItemPanel/window/btnClose");
        s.driver().Wait(0.4);
        EXPECT_FALSE(s.Find("GetGameGift").activeSelf());
        EXPECT_EQ(nexts, 1);
    }
}

TEST_F(RewardPagesTest, TheRulesEndGiftOpensTheEndPageAndGoesOnWhenItCloses) {
    RewardPagesHost pages(s.runtime(), nullptr);
    int goneOn = 0;
    // The action passed in is what carries the level on, so it must run once the page has closed
    // and not before.
    pages.OpenEndGift([&] { ++goneOn; });
    s.driver().Wait(0.6);
    EXPECT_EQ(TextOf("GetGameGift/window/ribbon/title"), "过关礼包");
    EXPECT_EQ(goneOn, 0) << "the level goes on only after the page";
    s.driver().Wait(2);
    // Turning the gift down also lets the level go on; no video has to be watched for it. The
    // waits before it add up to 2.6 seconds, by which time the End page shows its cancel button.
    Tap("GetGameGift/window/buttons/btnCancel");
    s.driver().Wait(0.6);
    EXPECT_EQ(goneOn, 1);
}

}  // namespace
}  // namespace rewards
