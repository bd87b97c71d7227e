/*
 * Checks how the advertisement manager starts its adapters, and how it plays and rewards videos.
 * Most tests run the default adapters against a fake platform and compare the exact calls and
 * analytics events; one registers its own adapters, which record into a runtime slot. AdsRun
 * clears the platform's calls after start-up, so a list begins with the test's own requests.
 * Platform reports wait in a queue, so a Step comes between a report and the check of its reward.
 */
#include "ads/advertisment_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/ads_run.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "ads/rules_host_ads.h"
#include "data/rules/stats_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace ads {
namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
using testing::AdsRun;
using Strings = std::vector<std::string>;

TEST(AdvertismentManagerShowRV, PlaysOnlyAReadyVideoAndOtherwiseShowsTheNotReadyDialog) {
    struct Case {
        int hasRewardAd;
        bool plays;
    };
    // Only 5 counts as ready. Its neighbours 4 and 6 catch a comparison that accepts a range
    // instead of the one value.
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{6, false}, Case{0, false}}) {
        SCOPED_TRACE(c.hasRewardAd);
        AdsRun r;
        r.platform->rewardAd = c.hasRewardAd;
        int rewarded = 0;
        // If the music were already silent, the later check that a playing video stops it would
        // prove nothing.
        ASSERT_TRUE(r.musicPlaying());
        r.ads().ShowRV([&] { ++rewarded; }, "freemagnifier");

        if (c.plays) {
            EXPECT_EQ(r.platform->calls, (Strings{"HasRewardAd freemagnifier", "ShowRewardAd freemagnifier"}));
            // The click is reported before readiness is known, so it appears in both branches; the
            // show event appears only when a video plays.
            EXPECT_EQ(r.events, (Strings{"qx_ad_button_click RewardVideo freemagnifier",
                                         "qx_ad_show RewardVideo freemagnifier"}));
            EXPECT_EQ(r.ads().RV_Counter(), 1);
            EXPECT_TRUE(r.dialogs.empty());
            EXPECT_FALSE(r.musicPlaying());
        } else {
            EXPECT_EQ(r.platform->calls, Strings{"HasRewardAd freemagnifier"});
            EXPECT_EQ(r.events, Strings{"qx_ad_button_click RewardVideo freemagnifier"});
            EXPECT_EQ(r.ads().RV_Counter(), 0);
            EXPECT_EQ(r.dialogs, std::vector<AdMessage>{kAdNotReadyMessage});
            // Fixed values, because comparing with kAdNotReadyMessage alone would still pass if
            // that constant changed.
            EXPECT_EQ(static_cast<int>(r.dialogs[0].title), 40);
            EXPECT_EQ(static_cast<int>(r.dialogs[0].message), 60);
            EXPECT_EQ(static_cast<int>(r.dialogs[0].ok), 1);
            EXPECT_TRUE(r.musicPlaying());
        }
        // Whatever the platform reports next, a video that never played grants nothing.
        r.platform->Report(AdType::Video, AdCallbackType::Reward);
        r.Step();
        EXPECT_EQ(rewarded, c.plays ? 1 : 0);
    }
}

TEST(AdvertismentManagerShowRV, OneVideoRewardsOnceOnTheMainThreadHoweverOftenItIsReported) {
    AdsRun r;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> rewardedOn;
    r.ads().ShowRV([&] { rewardedOn.push_back(std::this_thread::get_id()); }, "double");

    r.platform->Report(AdType::Video, AdCallbackType::PlayFinish, true);
    r.platform->Report(AdType::Video, AdCallbackType::Reward, true);
    r.platform->Report(AdType::Video, AdCallbackType::Reward, true);
    EXPECT_TRUE(rewardedOn.empty()) << "reports reach the game through the main thread's queue";
    r.Step(3);

    // A single entry with the main thread's id proves two things: the second Reward report was
    // ignored, and the callback ran on the main thread.
    EXPECT_EQ(rewardedOn, std::vector<std::thread::id>{main});
    EXPECT_EQ(r.events, (Strings{"qx_ad_button_click RewardVideo double", "qx_ad_show RewardVideo double",
                                 "qx_ad_show_end RewardVideo double success"}));
    // Once paid, the reward must not stay pending, or a late report could pay it again.
    EXPECT_FALSE(MyDorrinSDKManager::rewardPending(r.rt()));

    // The next video has its own reward.
    r.ads().ShowRV([&] { rewardedOn.push_back(std::this_thread::get_id()); }, "double");
    r.platform->Report(AdType::Video, AdCallbackType::Reward, true);
    r.Step();
    EXPECT_EQ(rewardedOn.size(), 2u);
    EXPECT_EQ(r.ads().RV_Counter(), 2);
}

// A minimal screen with a counter of its own, so that onScreen has page memory to touch.
struct KeysPage : engine::Component {
    int refreshed = 0;
};

// A request splits its reward in two. The grant uses only the runtime's StatsManager and must run
// in both rounds, adding 2 keys each time; onScreen captures the page and may run only while that
// page lives, so it runs once in the first round and not at all in the second.
TEST(AdvertismentManagerShowRV, ARewardAfterItsScreenIsGoneStillGrantsAndLeavesTheScreenAlone) {
    for (bool screenGone : {false, true}) {
        SCOPED_TRACE(screenGone);
        AdsRun r;
        auto& stats = data::StatsManager::Of(r.rt());
        const int keys = stats.GetItemCount(data::ItemType::Key);
        engine::Object& page = r.rt().root().CreateChild("KeysPage");
        KeysPage& screen = page.Add<KeysPage>();
        int screenRuns = 0;

        RewardVideoRequest request;
        request.grant = [&stats] { stats.AddItem("寻物_获取钥匙", true, {{data::ItemType::Key, 2}}); };
        // Touches the page: after the page is freed this would be a use after free.
        request.onScreen = [&screen, &screenRuns] { screenRuns = ++screen.refreshed; };
        // Taken while the page is alive; this watch is how the manager can later tell that the
        // page has gone.
        request.screen = screen.lifetime().Watch();
        r.ads().ShowRV(std::move(request), "freemagnifier");

        if (screenGone) {
            page.Destroy();
            r.Step();  // freed at the end of this frame
        }
        r.platform->Report(AdType::Video, AdCallbackType::Reward);
        r.Step();

        EXPECT_EQ(stats.GetItemCount(data::ItemType::Key), keys + 2);
        EXPECT_EQ(screenRuns, screenGone ? 0 : 1);
    }
}

TEST(AdvertismentManagerShowRV, TheRulesVideosGoThroughTheDispatcher) {
    AdsRun r;
    auto& stats = data::StatsManager::Of(r.rt());
    EXPECT_TRUE(stats.host()->RewardOffersAllowed());
    ASSERT_TRUE(stats.CanSignUp());
    // The checks above can ask the platform as well, so the list is emptied to hold only what
    // SignUp causes.
    r.platform->calls.clear();

    stats.SignUp(true);
    EXPECT_EQ(r.platform->calls, (Strings{"HasRewardAd signin", "ShowRewardAd signin"}));
    EXPECT_EQ(stats.CurrentSignUpCount(), 0) << "nothing before the reward";
    r.platform->Report(AdType::Video, AdCallbackType::Reward);
    r.Step();
    EXPECT_EQ(stats.CurrentSignUpCount(), 1);
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.back(), "sign_in 1");
}

// A test brand adapter pair: "Broken" throws from every member, "Fine" records into the runtime.
struct Order {
    // Adapters receive just the runtime and their arguments, so the record lives in a runtime slot
    // where both they and the test can reach it.
    Strings calls;
    // The callback from Fine's latest video, kept so that the test decides when the reward comes.
    std::function<void()> reward;
};

// Registered out of kind order on purpose: RewardVideoInit comes first and AdInit after
// InterstitialInit, so the order expected at start cannot come from registration order. BannerInit
// is registered too, yet the start is expected not to call it.
void RegisterOutOfOrder(AdRegistry& registry) {
    auto note = [](const char* what) {
        return [what](engine::Runtime& rt, const AdArgs&) { rt.Slot<Order>().calls.push_back(what); };
    };
    auto broken = [](engine::Runtime&, const AdArgs&) { throw engine::IoError("no such method"); };
    registry.Method({AdMethodType::RewardVideoInit, "Fine", 0}, note("RewardVideoInit"));
    registry.Method({AdMethodType::InterstitialInit, "Fine", 0}, note("InterstitialInit"));
    registry.Method({AdMethodType::AdInit, "Broken", 0}, broken);
    registry.Method({AdMethodType::AdInit, "Fine", 0}, note("AdInit"));
    registry.Method({AdMethodType::BannerInit, "Fine", 0}, note("BannerInit"));
    registry.Method({AdMethodType::RewardVideoShow, "Broken", 0}, broken);
    registry.Method({AdMethodType::RewardVideoShow, "Fine", 0}, [](engine::Runtime& rt, const AdArgs& args) {
        rt.Slot<Order>().calls.push_back("RewardVideoShow " + args.info);
        rt.Slot<Order>().reward = args.callback;
    });
}

TEST(AdvertismentManagerStart, AdaptersStartThreeSecondsLaterInKindOrderAndAThrowingOneIsSkipped) {
    // Empties the error log, so that entries left by earlier tests do not mix with those compared
    // below.
    engine::log::TakeErrors();
    AdsRun r({&RegisterOutOfOrder}, false);
    auto& order = r.rt().Slot<Order>().calls;
    // At 0.1 seconds a frame, 29 frames make 2.9 seconds, just short of the delay. The two frames
    // after that reach 3.1, past it even with rounding in the sum.
    r.Step(29);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(r.ads().startPending());
    r.Step(2);
    EXPECT_EQ(order, (Strings{"AdInit", "InterstitialInit", "RewardVideoInit"}));
    EXPECT_EQ(engine::log::TakeErrors(), Strings{"Broken 广告SDK初始化失败"});

    order.clear();
    int rewarded = 0;
    r.ads().ShowRV([&] { ++rewarded; }, "hammer");
    EXPECT_EQ(order, Strings{"RewardVideoShow hammer"});
    // Broken is tried first and throws, so its show is followed by an end marked failed; Fine then
    // gets a show event of its own. Each attempt counts, which is why RV_Counter is 2 for one
    // request.
    EXPECT_EQ(r.events, (Strings{"qx_ad_button_click RewardVideo hammer", "qx_ad_show RewardVideo hammer",
                                 "qx_ad_show_end RewardVideo hammer failed", "qx_ad_show RewardVideo hammer"}));
    EXPECT_EQ(engine::log::TakeErrors(), Strings{"Broken 广告RV展示失败"});
    EXPECT_EQ(r.ads().RV_Counter(), 2);
    // Called straight from the test, so the reward arrives without a queue and needs no Step.
    r.rt().Slot<Order>().reward();
    EXPECT_EQ(rewarded, 1);
}

// Kind, brand and index form the key together: changing the index or the brand alone is accepted,
// and repeating all three throws.
TEST(AdvertismentManagerStart, RefusesTwoMembersOfOneKindBrandAndIndexAndASecondInit) {
    AdRegistry registry;
    registry.Method({AdMethodType::AdInit, "Dorrin", 0}, {});
    registry.Method({AdMethodType::AdInit, "Dorrin", 1}, {});
    registry.Method({AdMethodType::AdInit, "Other", 0}, {});
    EXPECT_THROW(registry.Method({AdMethodType::AdInit, "Dorrin", 0}, {}), engine::UsageError);
    registry.Property({AdPropertyType::RewardVideoReady, "Dorrin", 0}, {});
    EXPECT_THROW(registry.Property({AdPropertyType::RewardVideoReady, "Dorrin", 0}, {}), engine::UsageError);

    AdsRun r;
    // AdsRun has already called Init while connecting, so this call is the second one.
    EXPECT_THROW(r.ads().Init(), engine::UsageError);
    // The refused Init leaves the default adapters' five methods as they were.
    EXPECT_EQ(r.ads().registry().methods().size(), 5u);
}

}  // namespace
}  // namespace ads
