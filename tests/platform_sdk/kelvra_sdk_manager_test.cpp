/*
 * Checks the bridge between the game and the platform host, with a mock in the host's place. Calls
 * go straight through to the host on the main thread, while reports from the host may come on
 * another thread and wait in the runtime until its next step. The tests therefore save the
 * listener the bridge hands to the host, call it from a second thread, and step the runtime to see
 * the game's callback run. The host is connected directly or found through a lookup, and using the
 * bridge before either is a usage error.
 */
#include "platform_sdk/kelvra_sdk_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "mock_host.h"

namespace platform_sdk {
namespace {

using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::StrictMock;

// The host is a strict mock, so a call that a test did not announce fails it. The members are
// built in order, runtime before bridge, and the host is connected last.
struct Bridge {
    engine::Runtime runtime{engine::Runtime::Options{}};
    std::shared_ptr<StrictMock<testing::MockHost>> host = std::make_shared<StrictMock<testing::MockHost>>();
    KelvraSDKManager& sdk = KelvraSDKManager::Of(runtime);
    Bridge() { sdk.Connect(host); }
};

/// Runs f on a thread of its own, as a platform calls back, and waits for it.
template <class F>
void OnOtherThread(F f) {
    std::thread t(std::move(f));
    // Once joined, the report has been fully delivered, so a callback that has not run yet is
    // waiting for a step and not merely slow.
    t.join();
}

TEST(KelvraSDKManager, AdCallbacksRunOnceOnTheMainThreadAtTheNextFrame) {
    Bridge b;
    std::shared_ptr<sdk::IAdCallbackListener> listener;
    // Keeps the listener that the bridge gives the host, so the test can play the platform's part
    // with it.
    EXPECT_CALL(*b.host, InitAdsSdk(_)).WillOnce(SaveArg<0>(&listener));
    struct Seen {
        int adType, callbackType;
        std::string eventType;
        bool onMain;
    };
    std::vector<Seen> seen;
    b.sdk.InitAdsSdk([&](int adType, int callbackType, std::string eventType) {
        // The thread is asked for inside the action, which records where the action really ran.
        seen.push_back({adType, callbackType, std::move(eventType), b.runtime.mainThread().OnMainThread()});
    });
    ASSERT_TRUE(listener);

    OnOtherThread([&] { listener->onAdCallback(AdType::Video, AdCallbackType::Reward, "freemagnifier"); });
    OnOtherThread([&] { listener->onAdCallback(AdType::InterstitialVideo, AdCallbackType::Close, "timer"); });
    EXPECT_TRUE(seen.empty()) << "nothing runs on the host's thread";

    // One step runs both waiting reports, in the order they came in.
    b.runtime.Step(1.f / 60);
    ASSERT_EQ(seen.size(), 2u);
    // The action gets plain integers: Video arrives as 5 and Reward as 8, and below
    // InterstitialVideo as 11 and Close as 5.
    EXPECT_EQ(seen[0].adType, 5);
    EXPECT_EQ(seen[0].callbackType, 8);
    EXPECT_EQ(seen[0].eventType, "freemagnifier");
    EXPECT_TRUE(seen[0].onMain);
    EXPECT_EQ(seen[1].adType, 11);
    EXPECT_EQ(seen[1].callbackType, 5);
    EXPECT_EQ(seen[1].eventType, "timer");

    b.runtime.Step(1.f / 60);
    EXPECT_EQ(seen.size(), 2u) << "each report runs its action once";
}

TEST(KelvraSDKManager, CallbacksGoThroughTheMainThreadDispatcherWhichLogsAFailingOne) {
    Bridge b;
    std::shared_ptr<sdk::OnRewardCallback> share;
    EXPECT_CALL(*b.host, Share("来找找看", _)).WillOnce(SaveArg<1>(&share));
    int runs = 0;
    b.sdk.Share("来找找看", [&] {
        // Only the first run throws, so a count of 2 proves that the second report was still
        // handled in the same step.
        if (++runs == 1) throw std::runtime_error("the first reward fails");
    });
    // Passing a callback is enough to create the dispatcher object under the root; no report has
    // come in yet.
    ASSERT_NE(b.runtime.root().Child("MainThreadDispatcher"), nullptr) << "a listener brings the dispatcher";

    OnOtherThread([&] {
        share->onReward("1");
        share->onReward("2");
    });
    b.runtime.Step(1.f / 60);
    EXPECT_EQ(runs, 2) << "the failing callback does not stop the next";
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

TEST(KelvraSDKManager, RewardCallbacksRunForEveryReportWhateverTheId) {
    Bridge b;
    std::shared_ptr<sdk::OnRewardCallback> share, market;
    EXPECT_CALL(*b.host, Share("来找找看", _)).WillOnce(SaveArg<1>(&share));
    EXPECT_CALL(*b.host, GotoMarket(_)).WillOnce(SaveArg<0>(&market));
    int shared = 0, rated = 0;
    b.sdk.Share("来找找看", [&] { ++shared; });
    b.sdk.GotoMarket([&] { ++rated; });
    ASSERT_TRUE(share && market);
    // Separate listeners keep the callbacks apart: a market report must not run the share
    // callback.
    EXPECT_NE(share, market) << "every call passes a listener of its own";

    OnOtherThread([&] {
        // The bridge does not filter by id: two different ids run the callback twice, and an empty
        // one counts as well.
        share->onReward("1");
        share->onReward("another id");
        market->onReward("");
    });
    EXPECT_EQ(shared + rated, 0);
    b.runtime.Step(1.f / 60);
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(rated, 1);
}

TEST(KelvraSDKManager, CallbacksAfterTheRuntimeEndedAreDropped) {
    std::shared_ptr<sdk::OnRewardCallback> kept;
    bool ran = false;
    {
        // The inner block ends the runtime and the bridge, while the saved listener lives on
        // outside it as a host's copy would.
        Bridge b;
        EXPECT_CALL(*b.host, GotoMarket(_)).WillOnce(SaveArg<0>(&kept));
        b.sdk.GotoMarket([&] { ran = true; });
    }
    ASSERT_TRUE(kept);
    // The late report must find out that its runtime has ended and do nothing.
    OnOtherThread([&] { kept->onReward("late"); });
    EXPECT_FALSE(ran);
}

TEST(KelvraSDKManager, LooksTheHostUpOnceAndOnlyOnTheMainThread) {
    engine::Runtime runtime{engine::Runtime::Options{}};
    auto& sdk = KelvraSDKManager::Of(runtime);
    EXPECT_THROW(sdk.IsIncludeAd(), engine::UsageError) << "no lookup set";

    auto host = std::make_shared<NiceMock<testing::MockHost>>();
    int lookups = 0;
    // Counting the lookups shows that the host found by the first operation is kept for the
    // following ones.
    sdk.SetHostLookup([&] {
        ++lookups;
        return host;
    });
    EXPECT_CALL(*host, IsIncludeAd()).WillOnce(Return(true));
    // A mock returns false unless told otherwise, so the true here can only have come from the
    // host's answer.
    EXPECT_CALL(*host, GetSwitchState("no_such_switch")).WillOnce(Return(true));
    EXPECT_TRUE(sdk.IsIncludeAd());
    EXPECT_TRUE(sdk.GetSwitchState("no_such_switch")) << "the bridge adds no default of its own";
    EXPECT_EQ(lookups, 1);

    bool threw = false;
    OnOtherThread([&] {
        // The exception has to be caught within the thread, since one that leaves a thread's
        // function terminates the program.
        try {
            sdk.IsIncludeAd();
        } catch (const engine::UsageError&) {
            threw = true;
        }
    });
    EXPECT_TRUE(threw);
}

TEST(KelvraSDKManager, OperationsPassTheirArgumentsAndResultsThrough) {
    Bridge b;
    {
        // The expectations must be met in this order, so the calls below have to follow the same
        // sequence.
        InSequence order;
        EXPECT_CALL(*b.host, OnLevelStart("b_3", "levelList"));
        EXPECT_CALL(*b.host, OnLevelFinish("b7"));
        EXPECT_CALL(*b.host, OnUnlockLevel("12"));
        EXPECT_CALL(*b.host, HasRewardAd("relive")).WillOnce(Return(4));
        EXPECT_CALL(*b.host, ShowRewardAd("relive"));
        EXPECT_CALL(*b.host, ShowInterstitialVideoAd("noaction"));
        EXPECT_CALL(*b.host, ShowBannerAd(1, "main"));
        EXPECT_CALL(*b.host, CloseAd(2));
        EXPECT_CALL(*b.host, ShowPrivacyPolicyDetail());
        EXPECT_CALL(*b.host, GetRemoteString("jump")).WillOnce(Return("oppo"));
        EXPECT_CALL(*b.host, CustomEvent("qx_ad_exposure"));
        EXPECT_CALL(*b.host, ExitGame());
    }
    b.sdk.OnLevelStart("b_3", "levelList");
    b.sdk.OnLevelFinish("b7");
    b.sdk.OnUnlockLevel("12");
    EXPECT_EQ(b.sdk.HasRewardAd("relive"), 4);
    b.sdk.ShowRewardAd("relive");
    b.sdk.ShowInterstitialVideoAd("noaction");
    b.sdk.ShowBannerAd(1, "main");
    b.sdk.CloseAd(2);
    // The one operation here whose name differs on the two sides: the host's is
    // ShowPrivacyPolicyDetail.
    b.sdk.ShowPrivacyPolicy();
    EXPECT_EQ(b.sdk.GetRemoteString("jump"), "oppo");
    b.sdk.CustomEvent("qx_ad_exposure");
    b.sdk.ExitGame();
}

TEST(KelvraSDKManager, HandsParametersOverInOrderSkippingOtherKinds) {
    Bridge b;
    {
        InSequence order;
        // Integers and strings are handed over one by one, and then the event is sent by name. The
        // float between them is left out without an error.
        EXPECT_CALL(*b.host, DictToMapMethod("itemCount", 3));
        EXPECT_CALL(*b.host, DictToMapMethod("position", std::string("签到")));
        EXPECT_CALL(*b.host, CustomObjectEvent2("get_item_Key"));
    }
    b.sdk.CustomEvent("get_item_Key", {{"itemCount", 3}, {"ratio", 0.5f}, {"position", "签到"}});
}

TEST(KelvraSDKManager, AMissingValueStopsTheHandOverBeforeTheEventIsSent) {
    Bridge b;
    // The entry before the null is handed over and not taken back; "n" after it never reaches the
    // host, or the strict mock would fail.
    EXPECT_CALL(*b.host, DictToMapMethod("ad_type", std::string("RewardVideo")));
    EXPECT_CALL(*b.host, CustomObjectEvent2(_)).Times(0);
    EXPECT_THROW(b.sdk.CustomEvent("qx_ad_show", {{"ad_type", "RewardVideo"}, {"ad_position", nullptr}, {"n", 1}}),
                 engine::UsageError);
}

}  // namespace
}  // namespace platform_sdk
