/*
 * Drives the desktop host through its ad cards, share, rating and policy pages, saved settings and
 * report log. Calls go in through f.sdk or f.host, frames are stepped by hand, and the outcome is
 * read from the recorded ad events, callback counters, the card on screen, the recorded calls or
 * files in the temporary folder. Building a second fixture on the same folder plays the part of a
 * new run.
 */
#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/json/value.h"
#include "host_fixture.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace host {
namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
using testing::AdEvent;
using testing::HostFixture;

constexpr int I(AdCallbackType t) {
    return static_cast<int>(t);
}

// One row per kind of ad. show is a pointer to member, called on f.sdk, so both kinds go through
// the same test body. adType is the number expected in each reported event, and rewards tells
// whether a Reward comes between PlayFinish and Close.
struct AdCase {
    const char* name;
    void (platform_sdk::KelvraSDKManager::*show)(const std::string&);
    int adType;
    int seconds;
    bool rewards;
};
const AdCase kAdCases[] = {
    {"reward video", &platform_sdk::KelvraSDKManager::ShowRewardAd, 5, 3, true},
    {"interstitial", &platform_sdk::KelvraSDKManager::ShowInterstitialVideoAd, 11, 2, false},
};

TEST(DesktopHostAds, TheCountdownEndsTheCardOnceAndRewardsOnlyAVideo) {
    for (const AdCase& c : kAdCases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        HostFixture f(dir);
        (f.sdk.*c.show)("relive");
        f.Frames(1);
        EXPECT_EQ(f.ads, (std::vector<AdEvent>{{c.adType, I(AdCallbackType::Show), "relive"}}));
        EXPECT_NE(f.Label("panel/body").find("广告"), std::string::npos) << "the card says what it stands in for";

        // With the frame already stepped this makes 179 of 180 for the video and 119 of 120 for
        // the interstitial. The countdown rounds up, so it still reads one second with a single
        // frame left.
        f.Frames(c.seconds * 60 - 2);  // one frame short of the countdown
        EXPECT_EQ(f.ads.size(), 1u);
        EXPECT_EQ(f.Label("panel/countdown"), "1 秒");

        f.Frames(2);  // the countdown ends, and its reports arrive the frame after
        std::vector<AdEvent> expected{{c.adType, I(AdCallbackType::Show), "relive"},
                                      {c.adType, I(AdCallbackType::PlayFinish), "relive"}};
        if (c.rewards) expected.push_back({c.adType, I(AdCallbackType::Reward), "relive"});
        expected.push_back({c.adType, I(AdCallbackType::Close), "relive"});
        EXPECT_EQ(f.ads, expected);
        EXPECT_EQ(f.Find("HostCard"), nullptr);

        // Four seconds, longer than either countdown, so a second round of reports would be seen.
        f.Frames(240);
        EXPECT_EQ(f.ads, expected);
    }
}

TEST(DesktopHostAds, ClosingTheCardEarlyGivesNothing) {
    for (const AdCase& c : kAdCases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        HostFixture f(dir);
        (f.sdk.*c.show)("freemagnifier");
        // Ten frames before the end, so the close button still comes ahead of the countdown.
        f.Frames(c.seconds * 60 - 10);
        f.Press("btnHostClose");
        // Runs well past the moment the countdown would have ended, to show that closing the card
        // stops it for good.
        f.Frames(300);
        EXPECT_EQ(f.ads, (std::vector<AdEvent>{{c.adType, I(AdCallbackType::Show), "freemagnifier"},
                                               {c.adType, I(AdCallbackType::Close), "freemagnifier"}}));
        EXPECT_EQ(f.Find("HostCard"), nullptr);
    }
}

TEST(DesktopHostAds, ListenersHearFromTheHostsOwnThread) {
    support::TempDir dir;
    HostFixture f(dir);
    struct Listener : platform_sdk::sdk::IAdCallbackListener {
        // A default-constructed id stands for no thread. The first check below therefore proves
        // the callback ran at all, and the second that it did not run on the test's thread.
        std::thread::id seen;
        void onAdCallback(AdType, AdCallbackType, std::string) override { seen = std::this_thread::get_id(); }
    };
    auto listener = std::make_shared<Listener>();
    f.host->InitAdsSdk(listener);
    f.host->ShowRewardAd("hammer");
    f.Frames(1);
    EXPECT_NE(listener->seen, std::thread::id());
    EXPECT_NE(listener->seen, std::this_thread::get_id());
}

TEST(DesktopHostAds, ANewCardEndsTheOneOnScreenAsClosed) {
    support::TempDir dir;
    HostFixture f(dir);
    f.sdk.ShowRewardAd("hammer");
    f.Frames(60);
    f.sdk.ShowRewardAd("signin");
    // Enough for the second video's 180 frames, and for the 120 the first had left, so a first
    // card still counting would have added its own reward.
    f.Frames(200);
    EXPECT_EQ(f.Rewards(), 1);
    // The order is Show and Close for "hammer" at 0 and 1, then Show, PlayFinish, Reward and Close
    // for "signin" at 2 to 5.
    EXPECT_EQ(f.ads.at(1), (AdEvent{5, I(AdCallbackType::Close), "hammer"}));
    EXPECT_EQ(f.ads.at(4), (AdEvent{5, I(AdCallbackType::Reward), "signin"}));
}

TEST(DesktopHostPages, ShareAndRatingRewardOnceOnOkAndNothingOnClose) {
    struct Case {
        const char* name;
        bool share;
        const char* press;
        int rewards;
    };
    const Case cases[] = {
        {"share ok", true, "btnHostOk", 1},
        {"share closed", true, "btnHostClose", 0},
        {"rating ok", false, "btnHostOk", 1},
        {"rating closed", false, "btnHostClose", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        HostFixture f(dir);
        int rewards = 0;
        if (c.share) {
            f.sdk.Share(f.sdk.GetCustomParam(), [&] { ++rewards; });
            EXPECT_NE(f.Label("panel/body").find("拾趣寻物"), std::string::npos) << "the card shows the text";
        } else {
            f.sdk.GotoMarket([&] { ++rewards; });
        }
        f.Frames(2);
        f.Press(c.press);
        f.Frames(3);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(f.Find("HostCard"), nullptr);
    }
}

TEST(DesktopHostPages, PolicyTextsComeInEachLanguage) {
    support::TempDir dir;
    std::string language = "zh";
    auto options = testing::OptionsFor(dir);
    // Captured by reference, so the loop can change the language under one running host, which has
    // to ask for it again when a page opens.
    options.language = [&] { return language; };
    HostFixture f(options);
    std::set<std::string> bodies;
    for (const char* lang : {"zh", "en", "es"}) {
        language = lang;
        for (bool privacy : {true, false}) {
            privacy ? f.sdk.ShowPrivacyPolicy() : f.sdk.ShowUserProtocolDetail();
            bodies.insert(f.Label("panel/body"));
            f.Press("btnHostOk");
            f.Frames(1);
            EXPECT_EQ(f.Find("HostCard"), nullptr);
        }
    }
    // Three languages times two pages. A text shared between languages or pages would collapse in
    // the set and lower the count.
    EXPECT_EQ(bodies.size(), 6u);
    EXPECT_EQ(bodies.count(""), 0u);
}

TEST(DesktopHostState, ConsentAndDeviceModelOutliveTheRun) {
    support::TempDir dir;
    std::string model;
    {
        // The block destroys the first fixture before the next one opens the folder, so only what
        // was saved there can carry over.
        HostFixture f(dir);
        EXPECT_FALSE(f.sdk.IsAgreePrivacyPolicy());
        f.sdk.SetAgreePrivacyPolicy();
        model = f.sdk.Identity().deviceModel;
        EXPECT_EQ(model.rfind("Desktop-", 0), 0u) << model;
    }
    {
        HostFixture f(dir);
        EXPECT_TRUE(f.sdk.IsAgreePrivacyPolicy());
        EXPECT_EQ(f.sdk.Identity().deviceModel, model);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next fixture is built. It also replaces the old contents.
    std::ofstream(dir / "host_settings.yaml") << "deviceModel: Test Phone\n";
    HostFixture f(dir);
    EXPECT_EQ(f.sdk.Identity().deviceModel, "Test Phone");
}

TEST(DesktopHost, ExitAsksTheAppToQuit) {
    support::TempDir dir;
    HostFixture f(dir);
    int quits = 0;
    f.host->SetQuitRequest([&] { ++quits; });
    f.sdk.ExitGame();
    // No frame is stepped after ExitGame, so the request has to be passed on within the call.
    EXPECT_EQ(quits, 1);
}

TEST(DesktopHost, RecordsEveryCallForDrivers) {
    support::TempDir dir;
    HostFixture f(dir);
    f.host->TakeCalls();  // the fixture's InitAdsSdk
    f.sdk.HasRewardAd("relive");
    f.sdk.OnLevelStart("b_0", "levelList");
    f.sdk.ShowBannerAd(1, "main");
    // One call here is recorded as several: a DictToMapMethod entry for each parameter, then
    // CustomObjectEvent2 with the event's name.
    f.sdk.CustomEvent("qx_gold", {{"gold_usehammer", 2}, {"note", "x"}});
    // The callback leaves no trace in the record, which holds just the method's name.
    f.sdk.GotoMarket([] {});
    namespace json = engine::json;
    const std::vector<json::Value> expected{
        json::Array{"HasRewardAd", "relive"},
        json::Array{"OnLevelStart", "b_0", "levelList"},
        json::Array{"ShowBannerAd", 1, "main"},
        json::Array{"DictToMapMethod", "gold_usehammer", 2},
        json::Array{"DictToMapMethod", "note", "x"},
        json::Array{"CustomObjectEvent2", "qx_gold"},
        json::Array{"GotoMarket"},
    };
    EXPECT_EQ(f.host->TakeCalls(), expected);
    // Taking the calls also empties the record, so each call is handed out once.
    EXPECT_TRUE(f.host->TakeCalls().empty());
}

TEST(DesktopHost, ReportsGoToTheLocalLogWithTheirParameters) {
    support::TempDir dir;
    {
        HostFixture f(dir);
        auto& hub = platform_sdk::GameAnalysisManager::Of(f.runtime);
        // Joins the analytics hub to the SDK, so the event sent below reaches the host as a
        // CustomEvent.
        hub.OnSendEvent([&](const std::string& n, const platform_sdk::EventParams& p) { f.sdk.CustomEvent(n, p); },
                        f.runtime.lifetime());
        f.sdk.OnLevelStart("g_3", "levelList");
        hub.SendEvent(platform_sdk::analytics::AdShowEnd("relive", true));
    }
    std::ifstream in(dir / "host_reports.log");
    std::string start, event, extra;
    ASSERT_TRUE(std::getline(in, start) && std::getline(in, event));
    // Two calls make exactly two lines: parameters get no line of their own but are gathered under
    // "params" of their event.
    EXPECT_FALSE(std::getline(in, extra));
    namespace json = engine::json;
    EXPECT_EQ(*json::Parse(start).Find("call"), (json::Array{"OnLevelStart", "g_3", "levelList"}));
    const json::Value e = json::Parse(event);
    EXPECT_EQ(*e.Find("call"), (json::Array{"CustomObjectEvent2", "qx_ad_show_end"}));
    EXPECT_EQ(*e.Find("params"),
              (json::Object{{"ad_type", "RewardVideo"}, {"ad_position", "relive"}, {"result", "success"}}));
}

}  // namespace
}  // namespace host
