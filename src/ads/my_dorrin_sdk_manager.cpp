/*
 * Carries advertisement requests from the registry to the platform bridge and brings the
 * platform's reports back. InitAd installs the listener; a report passes through InitResult, which
 * names its kind, to AdCallBack, which ends the interstitial in progress or runs the stored
 * reward. A rewarded video needs SetRV_Pos before ShowReward, because the position is read from
 * the per-runtime state and not from the arguments. The rating reward and the analytics hook-up
 * use the same bridge but not that state.
 */
#include "ads/my_dorrin_sdk_manager.h"

#include <array>
#include <utility>

#include "ads/interstitial_timers.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform_sdk/game_analysis_manager.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace ads {

namespace {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;

struct DorrinState {
    std::string RV_Pos;
    /// The reward of the video being played; taken (and so forgotten) when the platform reports it.
    std::function<void()> RewardCallBack;
};

DorrinState& State(engine::Runtime& runtime) {
    return runtime.Slot<DorrinState>();
}

platform_sdk::KelvraSDKManager& Sdk(engine::Runtime& runtime) {
    return platform_sdk::KelvraSDKManager::Of(runtime);
}

// Asks about the build first and returns early, so a refusal logs exactly one reason and consent
// logs nothing. The texts are passed as arguments to "{}", so braces inside them would not be read
// as placeholders.
bool Gate(engine::Runtime& runtime, const char* notAdBuild, const char* switchOff) {
    if (!Sdk(runtime).IsIncludeAd()) {
        engine::log::Info("{}", notAdBuild);
        return false;
    }
    if (!Sdk(runtime).GetSwitchState(MyDorrinSDKManager::kRewardSwitch)) {
        engine::log::Info("{}", switchOff);
        return false;
    }
    return true;
}

constexpr int kBannerGravity = 1;
constexpr const char* kBannerPosition = "main";
constexpr int kBannerAdType = 2;

}  // namespace

// A kind without a name makes InitResult drop the report before AdCallBack, so it is not even
// logged. AdCallBack compares these spellings, so a change to "video" or "interstitialVideo" here
// must be made there too.
std::optional<std::string_view> AdTypeName(int adType) {
    switch (static_cast<AdType>(adType)) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Native:
            return "native";
        case AdType::Video:
            return "video";
        case AdType::InterstitialVideo:
            return "interstitialVideo";
        default:
            return std::nullopt;
    }
}

std::string_view AdCallbackName(int adState) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "Init", "Requset", "Error", "Ready", "Show", "Close", "Click", "PlayFinish", "Reward", "Reward_Fialed"};
    // Both bounds are checked before the cast, because a negative number would turn into a huge
    // index. With ten names, 8 gives "Reward" and 10 gives "Switch_Defautl".
    if (adState < 0 || adState >= static_cast<int>(kNames.size())) return "Switch_Defautl";
    return kNames[static_cast<std::size_t>(adState)];
}

void MyDorrinSDKManager::RegisterAdMembers(AdRegistry& registry) {
    registry.Method({AdMethodType::AdInit, kBrand, 0}, [](engine::Runtime& rt, const AdArgs&) { InitAd(rt); });
    registry.Method({AdMethodType::BannerShow, kBrand, 0}, [](engine::Runtime& rt, const AdArgs&) { ShowBanner(rt); });
    registry.Method({AdMethodType::BannerHide, kBrand, 0}, [](engine::Runtime& rt, const AdArgs&) { HideBanner(rt); });
    registry.Method({AdMethodType::RewardVideoShow, kBrand, 0},
                    [](engine::Runtime& rt, const AdArgs& args) { ShowReward(rt, args.callback); });
    registry.Method({AdMethodType::InterstitialShow, kBrand, 0},
                    [](engine::Runtime& rt, const AdArgs& args) { ShowInterstitial(rt, args.info); });
}

void MyDorrinSDKManager::InitAd(engine::Runtime& runtime) {
    // The bridge stops posting when the runtime ends, so the listener never outlives what it refers to.
    Sdk(runtime).InitAdsSdk([&runtime](int adType, int adState, const std::string& eventType) {
        InitResult(runtime, adType, adState, eventType);
    });
}

void MyDorrinSDKManager::ShowBanner(engine::Runtime& runtime) {
    Sdk(runtime).ShowBannerAd(kBannerGravity, kBannerPosition);
}

void MyDorrinSDKManager::HideBanner(engine::Runtime& runtime) {
    Sdk(runtime).CloseAd(kBannerAdType);
}

void MyDorrinSDKManager::ShowReward(engine::Runtime& runtime, std::function<void()> callBack) {
    DorrinState& s = State(runtime);
    Sdk(runtime).ShowRewardAd(s.RV_Pos);
    // Storing the reward after the call relies on the bridge posting its reports to the main
    // thread: one delivered from inside ShowRewardAd would find the previous reward, or none.
    s.RewardCallBack = std::move(callBack);
}

void MyDorrinSDKManager::ShowInterstitial(engine::Runtime& runtime, const std::string& eventTypeStr) {
    Sdk(runtime).ShowInterstitialVideoAd(eventTypeStr);
}

bool MyDorrinSDKManager::ShowRewardAdInterface(engine::Runtime& runtime) {
    return Gate(runtime, "显示激励视频-不是广告包", "显示激励视频-开关没打开");
}

// Makes the same decision as ShowRewardAdInterface; only the logged texts differ.
bool MyDorrinSDKManager::ShowRewardAdInterfaceInShop(engine::Runtime& runtime) {
    return Gate(runtime, "显示激励视频-在商城-不是广告包", "显示激励视频-在商城-开关没打开");
}

void MyDorrinSDKManager::InitResult(engine::Runtime& runtime, int adType, int adState, const std::string&) {
    if (auto name = AdTypeName(adType)) AdCallBack(runtime, std::string(*name), adState);
}

void MyDorrinSDKManager::AdCallBack(engine::Runtime& runtime, const std::string& adType, int adState) {
    // Kind and word are joined without a separator: "video" with state 8 logs "videoReward".
    engine::log::Info("{}{}", adType, AdCallbackName(adState));
    const auto what = static_cast<AdCallbackType>(adState);
    // An interstitial video that failed ends too: nothing else would report it, and the timers would wait
    // for it for the rest of the run.
    if ((what == AdCallbackType::Close || what == AdCallbackType::PlayFinish || what == AdCallbackType::Error) &&
        adType == "interstitialVideo") {
        InterAdPlayback::Of(runtime).isPlayingAd = false;
    } else if (what == AdCallbackType::Reward && adType == "video") {
        // Taken before it runs: a platform that reports one reward twice grants once.
        if (auto reward = std::exchange(State(runtime).RewardCallBack, nullptr)) reward();
    }
}

void MyDorrinSDKManager::GotoMarket(engine::Runtime& runtime) {
    Sdk(runtime).GotoMarket([&runtime] { MarketBack(runtime); });
}

void MyDorrinSDKManager::MarketBack(engine::Runtime& runtime) {
    engine::log::Info("评价成功回调");
    data::StatsManager::Of(runtime).AddItem(kMarketPosition, true, {{data::ItemType::Key, kMarketKeys}});
    // Recorded before the publish below, so a listener that looks up the key finds the rating
    // already set.
    data::SaveHandler::Of(runtime).SetSystemData(hasGoneToMarketID, true, true);
    runtime.broker().Publish(std::string(hasGoneToMarketID));
}

void MyDorrinSDKManager::InitAnalystic(engine::Runtime& runtime) {
    auto& hub = platform_sdk::GameAnalysisManager::Of(runtime);
    // Both subscriptions are given the runtime's lifetime, since their lambdas hold the runtime by
    // reference and must not be called after it is gone.
    hub.OnSendEvent(
        [&runtime](const std::string& name, const platform_sdk::EventParams& parameters) {
            Sdk(runtime).CustomEvent(name, parameters);
        },
        runtime.lifetime());
    hub.OnSendSingleEvent([&runtime](const std::string& name) { Sdk(runtime).CustomEvent(name); }, runtime.lifetime());
}

// The reference points into the per-runtime state, so a later SetRV_Pos changes what it reads;
// copy the text to keep the old position.
const std::string& MyDorrinSDKManager::RV_Pos(engine::Runtime& runtime) {
    return State(runtime).RV_Pos;
}

void MyDorrinSDKManager::SetRV_Pos(engine::Runtime& runtime, std::string position) {
    State(runtime).RV_Pos = std::move(position);
}

// Becomes true when ShowReward stores a non-empty callback, and false as soon as AdCallBack takes
// it, before the reward itself runs.
bool MyDorrinSDKManager::rewardPending(engine::Runtime& runtime) {
    return static_cast<bool>(State(runtime).RewardCallBack);
}

}  // namespace ads
