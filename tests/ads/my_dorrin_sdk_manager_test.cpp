/*
 * Checks the manager between game and platform in both directions: which calls it lets through,
 * and what it does with the answers. Requests pass a gate made of the build's advertising flag and
 * a remote switch. Answers are fired by the test through the fake platform, and the run is stepped
 * once before their effects are checked. Each case builds its own AdsRun, so logs, rewards and the
 * playing flag do not carry over.
 */
#include "ads/my_dorrin_sdk_manager.h"

#include <gtest/gtest.h>

#include "ads/ads_run.h"
#include "ads/interstitial_timers.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"

namespace ads {
namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
using testing::AdsRun;
using Strings = std::vector<std::string>;

// The build flag is tested first, and the switch is asked only when that flag is set. With
// advertising left out the log therefore stays empty, whatever the switch says.
TEST(MyDorrinSDKManagerGates, OpenOnlyInAnAdvertisingBuildWithTheSwitchOn) {
    struct Case {
        bool includeAd;
        bool switchOn;
        bool open;
        bool switchAsked;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{true, false, false, true}, Case{false, true, false, false},
                          Case{false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "ads " << c.includeAd << " switch " << c.switchOn);
        AdsRun r;
        r.platform->includeAd = c.includeAd;
        r.platform->switches["incentive_ad_2"] = c.switchOn;
        EXPECT_EQ(MyDorrinSDKManager::ShowRewardAdInterface(r.rt()), c.open);
        EXPECT_EQ(MyDorrinSDKManager::ShowRewardAdInterfaceInShop(r.rt()), c.open);
        // Two entries because each of the two functions above asks the switch once; nothing is
        // remembered between them.
        EXPECT_EQ(r.platform->calls, c.switchAsked ? Strings(2, "GetSwitchState incentive_ad_2") : Strings{});

        // The interstitial asks the same gate.
        r.platform->calls.clear();
        r.ads().ShowInter("timer");
        if (c.open) {
            // Only the last entry is compared, since the gate's own switch question comes before
            // it in the log.
            EXPECT_EQ(r.platform->calls.back(), "ShowInterstitialVideoAd timer");
            EXPECT_EQ(r.events, Strings{"qx_ad_show interstitial timer"});
        } else {
            // A closed gate must not send the show event either, or analytics would count an
            // interstitial that nobody saw.
            EXPECT_TRUE(r.events.empty());
        }
    }
}

// A reward needs both the Video type and the Reward callback: a Reward for an interstitial video
// or a splash grants nothing. The playing flag falls on Close, PlayFinish or Error, but only for
// InterstitialVideo; a Close for the plain Interstitial type leaves it set.
TEST(MyDorrinSDKManagerCallbacks, OnlyAVideoRewardGrantsAndOnlyAnInterstitialVideoEndsTheInterstitial) {
    struct Case {
        AdType type;
        AdCallbackType what;
        bool rewards;
        bool endsInterstitial;
    };
    const Case cases[] = {
        {AdType::Video, AdCallbackType::Reward, true, false},
        {AdType::Video, AdCallbackType::Close, false, false},
        {AdType::Video, AdCallbackType::RewardFailed, false, false},
        {AdType::Video, AdCallbackType::Error, false, false},
        {AdType::InterstitialVideo, AdCallbackType::Reward, false, false},
        {AdType::InterstitialVideo, AdCallbackType::Close, false, true},
        {AdType::InterstitialVideo, AdCallbackType::PlayFinish, false, true},
        {AdType::InterstitialVideo, AdCallbackType::Error, false, true},
        {AdType::Interstitial, AdCallbackType::Close, false, false},
        {AdType::Splash, AdCallbackType::Reward, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << "/" << static_cast<int>(c.what));
        AdsRun r;
        int rewarded = 0;
        r.ads().ShowRV([&] { ++rewarded; }, "spinwin");
        // Set by hand because no interstitial was shown in this case; otherwise there would be no
        // flag for the report to clear.
        InterAdPlayback::Of(r.rt()).isPlayingAd = true;
        r.platform->Report(c.type, c.what);
        r.Step();
        EXPECT_EQ(rewarded, c.rewards ? 1 : 0);
        EXPECT_EQ(InterAdPlayback::Of(r.rt()).isPlayingAd, !c.endsInterstitial);
    }
}

// The names are compared letter for letter, so their spelling is part of the contract. An unknown
// kind has no name, while an unknown callback such as -1 falls back to the same text as 10.
TEST(MyDorrinSDKManagerCallbacks, NamesOfKindsAndCallbacks) {
    EXPECT_EQ(AdTypeName(11), "interstitialVideo");
    EXPECT_EQ(AdTypeName(0), std::nullopt);
    EXPECT_EQ(AdTypeName(7), std::nullopt);
    EXPECT_EQ(AdCallbackName(1), "Requset");
    EXPECT_EQ(AdCallbackName(9), "Reward_Fialed");
    EXPECT_EQ(AdCallbackName(10), "Switch_Defautl");
    EXPECT_EQ(AdCallbackName(-1), "Switch_Defautl");
}

// InitAnalystic adds one more forwarding hook each time, so a game that wants single events has to
// call it once per run.
TEST(MyDorrinSDKManagerAnalytics, EachHookUpForwardsEveryEventOnceMore) {
    AdsRun r;
    auto& hub = platform_sdk::GameAnalysisManager::Of(r.rt());
    MyDorrinSDKManager::InitAnalystic(r.rt());
    hub.SendEvent(platform_sdk::analytics::AdButtonClick("relive"));
    hub.SendEvent(platform_sdk::analytics::AdExposure());
    // An event with parameters sends each one through DictToMapMethod first and then the event
    // through CustomObjectEvent2; one without parameters goes straight to CustomEvent.
    EXPECT_EQ(r.platform->calls, (Strings{"DictToMapMethod ad_type RewardVideo", "DictToMapMethod ad_position relive",
                                          "CustomObjectEvent2 qx_ad_button_click", "CustomEvent qx_ad_exposure"}));
    r.platform->calls.clear();
    MyDorrinSDKManager::InitAnalystic(r.rt());
    hub.SendEvent(platform_sdk::analytics::AdExposure());
    EXPECT_EQ(r.platform->calls, Strings(2, "CustomEvent qx_ad_exposure"));
}

TEST(MyDorrinSDKManagerMarket, ARatingGrantsThreeKeysAndHidesTheEntry) {
    AdsRun r;
    auto& stats = data::StatsManager::Of(r.rt());
    const int keys = stats.GetItemCount(data::ItemType::Key);
    Strings published;
    // Subscribed before the rating, so that the message published when the reward arrives is not
    // missed.
    r.rt().broker().Receive<std::string>().Subscribe(r.rt().lifetime(),
                                                     [&](const std::string& s) { published.push_back(s); });
    MyDorrinSDKManager::GotoMarket(r.rt());
    EXPECT_EQ(r.platform->calls, Strings{"GotoMarket"});
    // Opening the market grants nothing by itself; the keys depend on the platform calling back
    // the object it was given.
    r.platform->marketReward->onReward("rated");
    r.Step();
    // Compared with the count taken at the start, so the test does not depend on how many keys a
    // new save holds.
    EXPECT_EQ(stats.GetItemCount(data::ItemType::Key), keys + 3);
    // The flag in the save and the published message carry the same text, so renaming one means
    // checking the other.
    EXPECT_TRUE(data::SaveHandler::Of(r.rt()).GetSystemData<bool>("hasGoneToMarketID", false));
    EXPECT_EQ(published, Strings{"hasGoneToMarketID"});
    EXPECT_EQ(r.events, Strings{"get_item_Key PingJia 3"});
}

}  // namespace
}  // namespace ads
