/*
 * Runs the interstitial panel frame by frame against the fake platform and checks when its
 * countdown starts, what it shows and when the interstitial is requested. A countdown comes from
 * 40 idle seconds, with position "noaction", or from the longer interval, with position "timer";
 * the platform is asked only when the count has ended. The playing flag covers both the countdown
 * and the interstitial, so a test has to report the end of the interstitial before the timers run
 * again. The settings tests let the scene fetch its interval from a loopback server, where a
 * refused file leaves the default of 120 seconds.
 */
#include "ads/inter_ad_panel_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_panel_scene.h"
#include "engine/text/text_widget.h"
#include "support/http_server.h"

namespace ads {
namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
using testing::AdPanelScene;
using testing::AdPanelSetup;
using Strings = std::vector<std::string>;

constexpr const char* kCard = "InterAdPanel/card";
constexpr const char* kCount = "InterAdPanel/card/window/clock/count";

// Matches whole log entries, so the text has to stay equal to what
// FakePlatform::ShowInterstitialVideoAd writes, including the single space before the position.
int Interstitials(const testing::FakePlatform& platform, const std::string& position) {
    return static_cast<int>(
        std::count(platform.calls.begin(), platform.calls.end(), "ShowInterstitialVideoAd " + position));
}

/// Runs frames while the card counts, and returns each number it showed, in order.
Strings CountdownShown(AdPanelScene& s) {
    // Needs a countdown that is already running, otherwise the list comes back empty. A number
    // stays up for many frames, so a text equal to the last one noted is skipped. The loop ends
    // only when counting() turns false, which also means the caller resumes right after the
    // countdown's last frame.
    Strings shown;
    auto& text = *s.Find(kCount).Get<engine::text::Text>();
    while (s.inter().counting()) {
        if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
        s.driver().Frames(1);
    }
    return shown;
}

TEST(InterAdPanel, FortyIdleSecondsBringTheCountdownAndThenTheInterstitial) {
    AdPanelScene s;
    EXPECT_FALSE(s.Shows(kCard));
    // Half a second short of the 40 idle seconds, so neither the card nor the playing flag may
    // have appeared yet.
    s.driver().Wait(39.5);
    EXPECT_FALSE(s.Shows(kCard));
    EXPECT_FALSE(s.playingAd());

    ASSERT_TRUE(s.FramesUntil([&] { return s.inter().counting(); }));
    // The flag is already set while the card counts, before the platform has been asked for
    // anything.
    EXPECT_TRUE(s.playingAd());
    EXPECT_TRUE(s.Shows(kCard));
    EXPECT_EQ(Interstitials(*s.platform, "noaction"), 0) << "the countdown comes first";
    EXPECT_EQ(CountdownShown(s), (Strings{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(Interstitials(*s.platform, "noaction"), 1);
    EXPECT_NE(std::find(s.events.begin(), s.events.end(), "qx_ad_show interstitial noaction"), s.events.end());
    s.driver().Wait(1);
    EXPECT_FALSE(s.Shows(kCard)) << "the card goes once the interstitial is asked for";

    // While the interstitial plays, neither timer runs: no second one, however long it takes.
    s.driver().Wait(150);
    // The switch is asked twice for one interstitial: once before the countdown and again before
    // the platform call. Comparing the whole log also catches a second request during the 150
    // seconds, which outlast both the 40 idle seconds and the 120-second interval.
    EXPECT_EQ(s.platform->calls, (Strings{"GetSwitchState incentive_ad_2", "GetSwitchState incentive_ad_2",
                                          "ShowInterstitialVideoAd noaction"}));
    EXPECT_TRUE(s.playingAd());

    s.platform->Report(AdType::InterstitialVideo, AdCallbackType::Close);
    s.driver().Frames(1);
    EXPECT_FALSE(s.playingAd());
    // The idle time starts again from zero after the close: 39.5 seconds are still too few,
    // although far more time has passed since the last touch.
    s.driver().Wait(39.5);
    EXPECT_FALSE(s.inter().counting());
    ASSERT_TRUE(s.FramesUntil([&] { return s.inter().counting(); }));
}

TEST(InterAdPanel, AHeldFingerKeepsTheIdleCountdownAwayButNotTheInterval) {
    AdPanelScene s;
    // The finger is never lifted, so the idle time cannot build up and the countdown that starts
    // after 119 seconds has to come from the 120-second interval. The position "timer" confirms
    // which of the two it was.
    s.driver().Down(0, {100, 1200});
    s.driver().Wait(119);
    EXPECT_FALSE(s.inter().counting());
    ASSERT_TRUE(s.FramesUntil([&] { return s.inter().counting(); }));
    CountdownShown(s);
    EXPECT_EQ(Interstitials(*s.platform, "timer"), 1);
    EXPECT_EQ(Interstitials(*s.platform, "noaction"), 0);
}

TEST(InterAdPanel, NothingStaysInProgressWhenNoInterstitialIsComing) {
    // The platform fails the video; the panel goes before its countdown ends; offers close while it counts.
    {
        SCOPED_TRACE("the platform reports an error for the interstitial video");
        AdPanelScene s;
        // Starts the countdown directly, which spares the test the wait for either timer.
        s.inter().ShowInterVideo("timer");
        CountdownShown(s);
        ASSERT_TRUE(s.playingAd());
        s.platform->Report(AdType::InterstitialVideo, AdCallbackType::Error);
        s.driver().Frames(1);
        EXPECT_FALSE(s.playingAd());
    }
    {
        SCOPED_TRACE("the panel is destroyed while it counts");
        AdPanelScene s;
        s.inter().ShowInterVideo("timer");
        s.driver().Wait(1);
        s.Find("InterAdPanel").Destroy();
        // Read with no frame in between: destroying the panel has to clear the flag at once, since
        // no countdown is left to do it later.
        EXPECT_FALSE(s.playingAd());
        s.driver().Wait(4);
        EXPECT_EQ(Interstitials(*s.platform, "timer"), 0);
    }
    {
        SCOPED_TRACE("offers close while it counts");
        AdPanelScene s;
        s.inter().ShowInterVideo("timer");
        s.driver().Wait(1);
        // The countdown began with the switch on. Because the gate is asked again when the count
        // ends, turning it off now stops the request, and the flag must still be cleared.
        s.platform->switches["incentive_ad_2"] = false;
        CountdownShown(s);
        EXPECT_EQ(Interstitials(*s.platform, "timer"), 0);
        EXPECT_FALSE(s.playingAd());
    }
    {
        SCOPED_TRACE("offers are closed: no countdown at all");
        AdPanelScene s({.platform = [](testing::FakePlatform& p) { p.includeAd = false; }});
        // Longer than the 40 idle seconds, so an open gate would have started a countdown by now.
        s.driver().Wait(45);
        EXPECT_FALSE(s.inter().counting());
        EXPECT_FALSE(s.Shows(kCard));
        EXPECT_FALSE(s.playingAd());
        EXPECT_EQ(Interstitials(*s.platform, "noaction"), 0);
    }
}

// ---- The advertisement-settings file, fetched from a real server on loopback.

constexpr const char* kPath = "/adset/ad_set_brendock.json";
// The game and package names equal those in FakePlatform's default identity, which is what makes
// the file count as ours; change them together.
constexpr const char* kOurs = R"({"ad_intertime": 60, "game_name": "拾趣寻物", "pakage_name": "com.findling.test"})";

AdPanelSetup Served(const support::LoopbackHttpServer& server, float timeout = kAdSettingsTimeoutSeconds) {
    const std::string host = server.Url("").substr(std::string("http://").size());
    return {.platform = [host](testing::FakePlatform& p) { p.identity.adSettingsServer = host; },
            .downloadTimeout = timeout};
}

// Each refused case departs from the accepted file in one respect, so a failure points at one
// check. The expected 120 is the default interval left untouched. The "too large" body is still
// valid JSON, since only spaces follow it, so its size alone must cause the refusal.
TEST(InterAdPanelSettings, OnlyOurGamesFileWithAWholeIntervalChangesTheInterval) {
    struct Case {
        const char* name;
        const char* status;
        std::string body;
        float interval;
    };
    const Case cases[] = {
        {"ours", "200 OK", kOurs, 60},
        {"another game", "200 OK",
         R"({"ad_intertime": 60, "game_name": "别的游戏", "pakage_name": "com.findling.test"})", 120},
        {"another package", "200 OK",
         R"({"ad_intertime": 60, "game_name": "拾趣寻物", "pakage_name": "com.other.game"})", 120},
        {"rubbish", "200 OK", "<html>not found, but said nicely</html>", 120},
        {"a list", "200 OK", "[60]", 120},
        {"interval zero", "200 OK",
         R"({"ad_intertime": 0, "game_name": "拾趣寻物", "pakage_name": "com.findling.test"})", 120},
        {"negative interval", "200 OK",
         R"({"ad_intertime": -30, "game_name": "拾趣寻物", "pakage_name": "com.findling.test"})", 120},
        {"fractional interval", "200 OK",
         R"({"ad_intertime": 2.5, "game_name": "拾趣寻物", "pakage_name": "com.findling.test"})", 120},
        {"interval as text", "200 OK",
         R"({"ad_intertime": "60", "game_name": "拾趣寻物", "pakage_name": "com.findling.test"})", 120},
        {"no interval", "200 OK", R"({"game_name": "拾趣寻物", "pakage_name": "com.findling.test"})", 120},
        {"error status", "500 Internal Server Error", kOurs, 120},
        {"too large", "200 OK", std::string(kOurs) + std::string(kAdSettingsMaxBytes, ' '), 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LoopbackHttpServer server;
        server.Route(kPath, c.status, c.body);
        AdPanelScene s(Served(server));
        // True as soon as the scene is built, so the server address has to be in place through the
        // setup; setting it on the platform afterwards would be too late.
        EXPECT_TRUE(s.inter().downloadStarted());
        ASSERT_TRUE(s.FramesUntil([&] { return !s.inter().downloading(); }));
        // One request even for the refused answers: a bad file or an error status is not fetched
        // again.
        EXPECT_EQ(server.requests(), 1);
        EXPECT_EQ(s.inter().waittingTimeMust(), c.interval);
    }
}

TEST(InterAdPanelSettings, TheIntervalFromTheFileTimesTheNextInterstitial) {
    support::LoopbackHttpServer server;
    server.Route(kPath, "200 OK", kOurs);
    AdPanelScene s(Served(server));
    ASSERT_TRUE(s.FramesUntil([&] { return !s.inter().downloading(); }));
    // Holds a finger down so that the idle countdown at 40 seconds does not come before the
    // 60-second interval under test.
    s.driver().Down(0, {100, 1200});
    s.driver().Wait(55);
    EXPECT_FALSE(s.inter().counting());
    int frames = 0;
    // Gives the countdown 600 more frames after the 55 seconds. At 60 frames a second that reaches
    // 65 seconds, enough for an interval of 60 but far from the default 120.
    for (; frames < 10 * 60 && !s.inter().counting(); ++frames) s.driver().Frames(1);
    EXPECT_TRUE(s.inter().counting()) << "due within a minute of the start, not two";
    CountdownShown(s);
    EXPECT_EQ(Interstitials(*s.platform, "timer"), 1);
}

TEST(InterAdPanelSettings, AServerThatNeverAnswersIsGivenUpAfterTheTimeOut) {
    support::LoopbackHttpServer server;
    server.Hang(kPath);
    AdPanelScene s(Served(server, 0.3f));
    // Makes sure the request has reached the server, so that the download ends through the
    // 0.3-second limit and not because it never connected.
    ASSERT_TRUE(server.WaitForHanging(1));
    ASSERT_TRUE(s.FramesUntil([&] { return !s.inter().downloading(); }));
    EXPECT_EQ(s.inter().waittingTimeMust(), InterstitialTimers::kDefaultIntervalSeconds);
}

TEST(InterAdPanelSettings, WithNoServerNothingIsRequested) {
    AdPanelScene s;
    s.driver().Frames(10);
    EXPECT_FALSE(s.inter().downloadStarted());
    EXPECT_EQ(s.inter().waittingTimeMust(), InterstitialTimers::kDefaultIntervalSeconds);
}

TEST(InterAdPanelSettings, TheFilesAddressFollowsTheServerSetting) {
    struct Case {
        const char* server;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"/", std::nullopt},
        {"ads.example.org", "http://ads.example.org/adset/ad_set_brendock.json"},
        {"127.0.0.1:8080/", "http://127.0.0.1:8080/adset/ad_set_brendock.json"},
        {"https://ads.example.org", "https://ads.example.org/adset/ad_set_brendock.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(AdSettingsUrl(c.server), c.url) << c.server;
}

}  // namespace
}  // namespace ads
