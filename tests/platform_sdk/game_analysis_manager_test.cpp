/*
 * Checks the hub that passes analytics events on to connected handlers, and the catalogue that
 * builds those events. An event with parameters goes to one kind of handler and an event without
 * them to the other, and each connection lasts as long as the lifetime it was given. A handler's
 * exception ends in the error log instead of reaching the sender, which is why the tests count
 * logged errors. One test joins the hub to the SDK bridge and a mock host to follow an event all
 * the way through.
 */
#include "platform_sdk/game_analysis_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "mock_host.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace platform_sdk {
namespace {

using ::testing::_;
using ::testing::StrictMock;

// The constructor body runs after the members are built, so it also drops errors logged while the
// runtime started, and each test counts from zero. The runtime comes first because the hub is
// looked up in it.
struct Hub {
    Hub() { engine::log::TakeErrors(); }
    engine::Runtime runtime{engine::Runtime::Options{}};
    GameAnalysisManager& hub = GameAnalysisManager::Of(runtime);
    std::vector<std::string> sent;
    // Connects one handler of each kind under the same owner. The "single " prefix shows in the
    // shared list which way an event came.
    void Connect(engine::Lifetime& owner) {
        hub.OnSendEvent([this](const std::string& name, const EventParams&) { sent.push_back(name); }, owner);
        hub.OnSendSingleEvent([this](const std::string& name) { sent.push_back("single " + name); }, owner);
    }
};

TEST(GameAnalysisManager, ForwardsToEveryConnectionUntilItEnds) {
    Hub h;
    // Events sent before there is a handler are lost, not queued: neither name turns up after the
    // connections below are made.
    h.hub.SendEvent("dropped", {{"a", 1}});
    h.hub.SendEvent("dropped too");
    EXPECT_TRUE(h.sent.empty());

    engine::Lifetime first, second;
    h.Connect(first);
    h.Connect(second);
    // UserLevel carries parameters and AdExposure carries none, so the two calls take different
    // ways, and each reaches both connections before the next event is sent.
    h.hub.SendEvent(analytics::UserLevel(4));
    h.hub.SendEvent(analytics::AdExposure());
    EXPECT_EQ(h.sent,
              (std::vector<std::string>{"user_level", "user_level", "single qx_ad_exposure", "single qx_ad_exposure"}));

    second.End();
    h.sent.clear();
    // An empty parameter list still counts as having parameters: the name arrives without the
    // "single " prefix.
    h.hub.SendEvent("qx_gold", {});
    EXPECT_EQ(h.sent, std::vector<std::string>{"qx_gold"});
    EXPECT_EQ(h.hub.eventHandlers(), 1u);
}

TEST(GameAnalysisManager, AThrowingHandlerIsLoggedAndStopsTheRestOfThatCall) {
    Hub h;
    int after = 0;
    // Handlers run in the order they were connected, so this one throws before the counting one
    // gets its turn.
    h.hub.OnSendSingleEvent([](const std::string&) { throw std::runtime_error("平台不可用"); }, h.runtime.lifetime());
    h.hub.OnSendSingleEvent([&](const std::string&) { ++after; }, h.runtime.lifetime());
    EXPECT_NO_THROW(h.hub.SendEvent("qx_ad_exposure"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

TEST(GameAnalysisManager, ConnectionsFromManyThreadsAreAllKept) {
    Hub h;
    // A lifetime belongs to one thread; the hub's list is what the threads share.
    engine::Lifetime kept[4], dropped[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                h.hub.OnSendSingleEvent([](const std::string&) {}, kept[t]);
                // Disposing at once makes removals run alongside the other threads' additions, so
                // both kinds of change to the list are exercised.
                h.hub.OnSendSingleEvent([](const std::string&) {}, dropped[t]).Dispose();
            }
        });
    for (auto& t : threads) t.join();
    // 4 threads times 50 kept connections; the 200 disposed ones must not be counted.
    EXPECT_EQ(h.hub.singleEventHandlers(), 200u);
}

TEST(GameAnalysisManager, AnEventWithAMissingValueIsLostAndTheSenderGoesOn) {
    Hub h;
    auto host = std::make_shared<StrictMock<testing::MockHost>>();
    auto& sdk = KelvraSDKManager::Of(h.runtime);
    sdk.Connect(host);
    // Joins the two halves: the bridge throws on the null value, and the hub catches and logs it.
    h.hub.OnSendEvent([&](const std::string& n, const EventParams& p) { sdk.CustomEvent(n, p); }, h.runtime.lifetime());
    // The entry before the null has already reached the host when the hand-over stops, but the
    // event itself is never sent.
    EXPECT_CALL(*host, DictToMapMethod("position", std::string("签到")));
    EXPECT_CALL(*host, CustomObjectEvent2(_)).Times(0);
    EXPECT_NO_THROW(h.hub.SendEvent("get_item_Key", {{"position", "签到"}, {"itemCount", nullptr}}));
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

TEST(AnalyticsCatalogue, NamesAndKeysAreExact) {
    using P = EventParams;
    // The parameters are optional because an event without any differs from one with an empty
    // list; the hub chooses the kind of handler by it.
    struct Row {
        AnalyticsEvent event;
        std::string name;
        std::optional<P> parameters;
    };
    // Names and keys are compared letter for letter, unusual spellings such as sigin_3 included.
    // The timed score is cut down to whole ten thousands: 123456 is reported as 120000 and 9999 as
    // 0.
    const Row rows[] = {
        {analytics::AdButtonClick("relive"), "qx_ad_button_click",
         P{{"ad_type", "RewardVideo"}, {"ad_position", "relive"}}},
        {analytics::AdShowRewardVideo("hammer"), "qx_ad_show",
         P{{"ad_type", "RewardVideo"}, {"ad_position", "hammer"}}},
        {analytics::AdShowInterstitial("timer"), "qx_ad_show",
         P{{"ad_type", "interstitial"}, {"ad_position", "timer"}}},
        {analytics::AdShowBanner("main"), "qx_ad_show", P{{"ad_type", "Banner"}, {"ad_position", "main"}}},
        {analytics::AdShowEnd("signin", true), "qx_ad_show_end",
         P{{"ad_type", "RewardVideo"}, {"ad_position", "signin"}, {"result", "success"}}},
        {analytics::AdShowEnd("signin", false), "qx_ad_show_end",
         P{{"ad_type", "RewardVideo"}, {"ad_position", "signin"}, {"result", "failed"}}},
        {analytics::AdExposure(), "qx_ad_exposure", std::nullopt},
        {analytics::GetItem("Hammer", "砸金蛋", 2), "get_item_Hammer", P{{"position", "砸金蛋"}, {"itemCount", 2}}},
        {analytics::UseItem("Key", "解锁关卡", 3), "use_item_Key", P{{"position", "解锁关卡"}, {"itemCount", 3}}},
        {analytics::UserLevel(5), "user_level", P{{"user_level", 5}}},
        {analytics::SignIn(3), "sign_in", P{{"sign_in", 3}}},
        {analytics::SignInPanelWithVideo(3), "sigin_3", std::nullopt},
        {analytics::HammerFoundInLevel("普通寻物_01"), "qx_findthing",
         P{{"findthing_ID", "普通寻物_01"}, {"findthing_hammer", 1}}},
        {analytics::GoldenEggHammersUsed(7), "qx_gold", P{{"gold_usehammer", 7}}},
        {analytics::Guide(12), "guide12", P{{"guide", 12}}},
        {analytics::TimedStartPlay(), "qx_start_play", P{{"type", "大找茬"}}},
        {analytics::TimedStartClick(), "qx_findsistrer", P{{"find_start_click", 1}}},
        {analytics::TimedOver(123456), "qx_findsistrer", P{{"find_over", 1}, {"find_score", 120000}}},
        {analytics::TimedOver(9999), "qx_findsistrer", P{{"find_over", 1}, {"find_score", 0}}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.event.name, r.name);
        EXPECT_EQ(r.event.parameters, r.parameters) << r.name;
    }
}

}  // namespace
}  // namespace platform_sdk
