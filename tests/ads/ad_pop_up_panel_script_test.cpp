/*
 * Checks the key pop-up from offer to grant on a play-screen scene with a fake platform. The tests
 * publish an offer through the runtime's broker, let game time pass and tap; where a video is
 * asked for, the platform then reports the reward. A report takes effect in a later frame, so a
 * frame is run before keys and events are read.
 */
#include "ads/ad_pop_up_panel_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_panel_scene.h"
#include "data/rules/stats_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/image.h"

namespace ads {
namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
using testing::AdPanelScene;
using Strings = std::vector<std::string>;

constexpr const char* kPopUp = "ADPopUpPanel/PopUpObject";
// Where the hidden-object bar asks the pop-up to come to rest.
const glm::vec3 kEndPos{-150, -360, 0};
// That point on a 720x1280 screen.
const glm::vec2 kRestingPoint{720 - 150, 360};

void Offer(AdPanelScene& s, int keys, const std::string& position, float stay = 3) {
    s.runtime().broker().Publish(ADPopUp{keys, kEndPos, stay, position});
}

int Keys(AdPanelScene& s) {
    return data::StatsManager::Of(s.runtime()).GetItemCount(data::ItemType::Key);
}

// The scene clears the recorded calls once the advertisement layer has started, so zero here means
// that no tap has asked for this video.
int VideosAsked(const AdPanelScene& s) {
    return static_cast<int>(
        std::count(s.platform->calls.begin(), s.platform->calls.end(), "ShowRewardAd freemagnifier"));
}

TEST(ADPopUpPanel, AnOfferSlidesInAndItsKeysComeWithAVideo) {
    AdPanelScene s;
    EXPECT_FALSE(s.Shows("ADPopUpPanel")) << "hidden until the first offer";
    engine::Object& popUp = s.Find(kPopUp);
    const glm::vec2 start = popUp.Get<engine::RectTransform>()->anchoredPosition();
    const int before = Keys(s);

    Offer(s, 2, "寻物_获取钥匙");
    s.driver().Frames(1);
    EXPECT_TRUE(s.Shows(kPopUp));
    EXPECT_EQ(s.Find("ADPopUpPanel/PopUpObject/count").Get<engine::text::Text>()->text, "×2");
    EXPECT_FALSE(s.popUp().canClick()) << "not while it grows";
    // Long enough for the growing and sliding to finish, so place and scale can be compared with
    // their final values, yet short of the 3 seconds the offer stays, so the bar is only partly
    // used.
    s.driver().Wait(0.6);
    EXPECT_TRUE(s.popUp().canClick());
    EXPECT_EQ(popUp.Get<engine::RectTransform>()->anchoredPosition(), glm::vec2(kEndPos));
    EXPECT_FLOAT_EQ(popUp.local().scale.x, ADPopUpPanelScript::kShownScale);
    const float fill = s.Find("ADPopUpPanel/PopUpObject/bar/fill").Get<engine::ui::Image>()->fillAmount;
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 1) << "the bar runs down while the offer stands";

    s.driver().TapObject(kPopUp);
    // The whole list is compared: from the offer to the tap the switch is read once, and readiness
    // is asked before the video is shown.
    EXPECT_EQ(s.platform->calls,
              (Strings{"GetSwitchState incentive_ad_2", "HasRewardAd freemagnifier", "ShowRewardAd freemagnifier"}));
    EXPECT_EQ(Keys(s), before) << "nothing before the video has rewarded";
    s.platform->Report(AdType::Video, AdCallbackType::Reward);
    s.driver().Frames(1);
    EXPECT_EQ(Keys(s), before + 2);
    // Searched for instead of compared as a whole list, since the video's own events are recorded
    // here too.
    EXPECT_NE(std::find(s.events.begin(), s.events.end(), "get_item_Key 寻物_获取钥匙 2"), s.events.end());

    // The bar runs out: the pop-up goes back where it came from and shrinks away, and taps do nothing.
    s.driver().Wait(3.5);
    EXPECT_FALSE(s.popUp().canClick());
    EXPECT_EQ(popUp.Get<engine::RectTransform>()->anchoredPosition(), start);
    EXPECT_EQ(popUp.local().scale.x, 0);
    s.platform->calls.clear();
    // Aimed at the screen point where the pop-up stood, because the object itself has shrunk to
    // scale 0.
    s.driver().Tap(kRestingPoint);
    EXPECT_EQ(VideosAsked(s), 0);
}

TEST(ADPopUpPanel, ATapWhileItStillGrowsAsksForNothing) {
    AdPanelScene s;
    Offer(s, 2, "找不同_获取钥匙");
    s.driver().Frames(3);
    // Without this guard a pop-up that had finished growing would make the check below test
    // something else.
    ASSERT_FALSE(s.popUp().canClick());
    s.driver().Tap(kRestingPoint);
    EXPECT_EQ(VideosAsked(s), 0);
}

// An offer of 3 keys is followed by one of 1 key between the tap and the reward. The grant must
// still be 3 keys under the first position, so count and position have to be fixed before the
// second offer changes the pop-up.
TEST(ADPopUpPanel, TheRewardGrantsTheOfferItWasAskedFor) {
    AdPanelScene s;
    const int before = Keys(s);
    Offer(s, 3, "大场景寻物_获取钥匙");
    s.driver().Wait(0.6);
    s.driver().TapObject(kPopUp);
    // A later offer changes the pop-up before the video rewards.
    s.driver().Wait(3);
    Offer(s, 1, "解谜_获取钥匙");
    s.driver().Frames(1);
    s.platform->Report(AdType::Video, AdCallbackType::Reward);
    s.driver().Frames(1);
    EXPECT_EQ(Keys(s), before + 3);
    EXPECT_NE(std::find(s.events.begin(), s.events.end(), "get_item_Key 大场景寻物_获取钥匙 3"), s.events.end());
}

TEST(ADPopUpPanel, OffersAreIgnoredWhileOffersAreClosed) {
    // The switch is turned off through the setup, which runs before the panels are placed.
    AdPanelScene s({.platform = [](testing::FakePlatform& p) { p.switches["incentive_ad_2"] = false; }});
    Offer(s, 2, "寻物_获取钥匙");
    s.driver().Wait(1);
    EXPECT_FALSE(s.Shows("ADPopUpPanel"));
    // Shows that the offer was not even counted, beyond the panel staying hidden.
    EXPECT_EQ(s.popUp().tipCount(), 0);
}

}  // namespace
}  // namespace ads
