#pragma once
// The one advertisement brand adapter ("Dorrin"). Its registered members call the publisher's platform
// through the bridge (KelvraSDKManager); it translates the platform's advertisement callbacks, holds the
// pending reward of the video being played, and carries the offer gates that every rewarded offer and
// interstitial of the game consults, the store-rating reward and the hook-up of the analytics hub.
//
// State is per runtime; the static operations take the runtime. Main thread only: the platform's
// callbacks reach InitResult through the bridge, which posts them to the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_registry.h"

namespace engine {
class Runtime;
}

namespace ads {

/// The adapter's name of an advertisement kind number: "Banner", "interstitial", "native", "video",
/// "interstitialVideo"; none for the kinds the adapter ignores.
std::optional<std::string_view> AdTypeName(int adType);
/// The adapter's word for a callback kind number ("Init" ... "Reward_Fialed"); "Switch_Defautl" for
/// numbers it does not know. Spelled as the platform's reports have them.
std::string_view AdCallbackName(int adState);

class MyDorrinSDKManager {
public:
    static constexpr const char* kBrand = "Dorrin";
    /// The remote switch that allows rewarded offers and interstitials.
    static constexpr const char* kRewardSwitch = "incentive_ad_2";
    /// Save key of the store-rating entry having been used; also published on the broker once rated.
    static constexpr const char* hasGoneToMarketID = "hasGoneToMarketID";
    static constexpr const char* kMarketPosition = "PingJia";
    static constexpr int kMarketKeys = 3;

    /// Registers InitAd (AdInit), ShowBanner (BannerShow), HideBanner (BannerHide), ShowReward
    /// (RewardVideoShow) and ShowInterstitial (InterstitialShow), all brand Dorrin, index 0.
    static void RegisterAdMembers(AdRegistry& registry);

    /// Starts the platform's advertisements; their callbacks go to InitResult.
    static void InitAd(engine::Runtime& runtime);
    static void ShowBanner(engine::Runtime& runtime);
    static void HideBanner(engine::Runtime& runtime);
    /// Plays the reward video of RV_Pos, then keeps callBack as the pending reward (replacing any
    /// earlier one). Nothing is kept when the platform throws.
    static void ShowReward(engine::Runtime& runtime, std::function<void()> callBack);
    static void ShowInterstitial(engine::Runtime& runtime, const std::string& eventTypeStr);

    /// The offer gates: true only when the build carries advertisements and the reward switch is on.
    /// Each logs why it says no (the switch is not asked in a build without advertisements).
    static bool ShowRewardAdInterface(engine::Runtime& runtime);
    static bool ShowRewardAdInterfaceInShop(engine::Runtime& runtime);

    /// The platform's advertisement callback (kind number, callback number, event text, unused).
    static void InitResult(engine::Runtime& runtime, int adType, int adState, const std::string& eventType);
    /// Logs, then: Close, PlayFinish or Error of "interstitialVideo" ends the interstitial in progress; Reward of
    /// "video" runs the pending reward and forgets it, so one video grants once however often it is
    /// reported. Everything else only logs.
    static void AdCallBack(engine::Runtime& runtime, const std::string& adType, int adState);

    /// Opens the store's rating page; MarketBack runs when the platform reports it rated.
    static void GotoMarket(engine::Runtime& runtime);
    /// Three keys at "PingJia" with the items-received page, the rating remembered at once, and
    /// hasGoneToMarketID published (the home screen hides its rating entry).
    static void MarketBack(engine::Runtime& runtime);

    /// Connects the analytics hub to the platform's custom events for the run. Each call connects them
    /// again: call it once (the scene root does, when it is created).
    static void InitAnalystic(engine::Runtime& runtime);

    /// The position of the reward video last requested ("" before any).
    static const std::string& RV_Pos(engine::Runtime& runtime);
    static void SetRV_Pos(engine::Runtime& runtime, std::string position);
    /// A reward is waiting for the platform's report.
    static bool rewardPending(engine::Runtime& runtime);
};

}  // namespace ads
