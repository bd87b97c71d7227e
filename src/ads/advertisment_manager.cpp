/*
 * Carries the game's advertisement requests to the registered adapter members and reports them to
 * analytics. Init fills the registry and starts a timer that later runs the initialisation passes.
 * After that, InvokeAll serves work that every adapter must do, while ShowFirst and ShowRV try the
 * members in order until one does not throw. ShowInter instead calls the Dorrin adapter directly,
 * after its gate. A throwing method costs only its own turn: LogFailure records it and the loop
 * goes on.
 */
#include "ads/advertisment_manager.h"

#include <exception>

#include "ads/my_dorrin_sdk_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace ads {

namespace {

/// Logs a failed adapter member: the cause, then the brand and what failed (the line drivers look for).
void LogFailure(const std::string& brand, const char* failure, const std::exception_ptr& error) {
    // An exception_ptr cannot be read directly, so it is rethrown here to recover its message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::log::Warn("{}: {}", brand, e.what());
    } catch (...) {
        engine::log::Warn("{}: unknown error", brand);
    }
    engine::log::Error("{}{}", brand, failure);
}

}  // namespace

AdvertismentManager& AdvertismentManager::Of(engine::Runtime& runtime) {
    auto& manager = runtime.Slot<AdvertismentManager>();
    // The other methods use runtime_ unchecked, so the manager must be reached through here first.
    manager.runtime_ = &runtime;
    return manager;
}

AdRegistrations AdvertismentManager::DefaultAdapters() {
    return {&MyDorrinSDKManager::RegisterAdMembers};
}

void AdvertismentManager::Init(const AdRegistrations& adapters) {
    if (initialised_) throw engine::UsageError("广告管理器已初始化");
    // Set before the adapters register, so an Init that fails on a duplicate member cannot be
    // called again.
    initialised_ = true;
    for (AdRegistration add : adapters) add(registry_);
    Start();
}

void AdvertismentManager::Start() {
    // Real time: the platform's start-up does not wait on a paused game.
    start_ = runtime_->scheduler().TimerReal(kStartDelay).Subscribe(runtime_->lifetime(), [this] {
        InitSDK();
        InitInter();
        InitRV();
    });
}

// Members of these kinds get empty arguments: no callback and no position.
void AdvertismentManager::InvokeAll(AdMethodType type, const char* failure) {
    for (const auto* entry : registry_.Methods(type)) {
        try {
            entry->method(*runtime_, {});
        } catch (...) {
            LogFailure(entry->attribute.Brand, failure, std::current_exception());
        }
    }
}

// Registration order is the order of preference. False means that no member is registered for the
// kind or that each of them threw.
bool AdvertismentManager::ShowFirst(AdMethodType type, const AdArgs& args, const char* failure) {
    for (const auto* entry : registry_.Methods(type)) {
        try {
            entry->method(*runtime_, args);
            return true;
        } catch (...) {
            LogFailure(entry->attribute.Brand, failure, std::current_exception());
        }
    }
    return false;
}

void AdvertismentManager::InitSDK() {
    InvokeAll(AdMethodType::AdInit, " 广告SDK初始化失败");
}
void AdvertismentManager::InitBanner() {
    InvokeAll(AdMethodType::BannerInit, " 广告Banner初始化失败");
}
void AdvertismentManager::InitFV() {
    InvokeAll(AdMethodType::FullscreenVideoInit, " 广告FV初始化失败");
}
void AdvertismentManager::InitRV() {
    InvokeAll(AdMethodType::RewardVideoInit, " 广告RV初始化失败");
}
void AdvertismentManager::InitInter() {
    InvokeAll(AdMethodType::InterstitialInit, " 广告插页初始化失败");
}
void AdvertismentManager::InitNative() {
    InvokeAll(AdMethodType::NativeInit, " 广告Native初始化失败");
}

void AdvertismentManager::ShowRV(std::function<void()> callback, const std::string& info) {
    ShowRV(RewardVideoRequest{std::move(callback), {}, {}}, info);
}

void AdvertismentManager::ShowRV(RewardVideoRequest request, const std::string& info) {
    auto& hub = platform_sdk::GameAnalysisManager::Of(*runtime_);
    // Sent before readiness is known, so taps that find no video are counted too.
    hub.SendEvent(platform_sdk::analytics::AdButtonClick(info));
    engine::log::Info("Dorrin广告-显示激励视频");

    // Readiness is asked of the platform for this position; the registered RewardVideoReady
    // properties are not consulted here.
    if (platform_sdk::KelvraSDKManager::Of(*runtime_).HasRewardAd(info) != platform_sdk::kRewardAdReady) {
        // Runs the adapters' reward-video initialisation again, so that a later request may find a
        // video.
        InitRV();
        ShowNotReadyDialog();
        return;
    }
    // Shared by the adapters tried in turn; only the one that plays the video keeps its action.
    auto shared = std::make_shared<RewardVideoRequest>(std::move(request));
    for (const auto* entry : registry_.Methods(AdMethodType::RewardVideoShow)) {
        try {
            // Set before the adapter runs, and again for each adapter tried.
            MyDorrinSDKManager::SetRV_Pos(*runtime_, info);
            hub.SendEvent(platform_sdk::analytics::AdShowRewardVideo(info));
            // Counted before the call, so an attempt that throws counts as well: if the first
            // adapter throws and the second plays, the counter rises by 2.
            ++rv_counter_;
            entry->method(*runtime_, {[this, shared, info] { OnReward(*shared, info); }, info});
            // Reached only once the adapter has returned without throwing, so the music plays on
            // when no adapter takes the video.
            data::SoundManager::StopBG(*runtime_);
            return;
        } catch (...) {
            // Closes the show event sent for this attempt before the next adapter sends its own.
            hub.SendEvent(platform_sdk::analytics::AdShowEnd(info, false));
            LogFailure(entry->attribute.Brand, " 广告RV展示失败", std::current_exception());
        }
    }
}

void AdvertismentManager::OnReward(const RewardVideoRequest& request, const std::string& info) {
    platform_sdk::GameAnalysisManager::Of(*runtime_).SendEvent(platform_sdk::analytics::AdShowEnd(info, true));
    if (request.grant) request.grant();
    // The screen is tested after the grant has run, so a grant that ends the screen also cancels
    // this follow-up.
    if (request.onScreen && engine::Alive(request.screen)) request.onScreen();
}

void AdvertismentManager::ShowNotReadyDialog() {
    if (dialog_) {
        dialog_(kAdNotReadyMessage);
    } else {
        engine::log::Warn("激励视频未准备好, 但没有连接提示框");
    }
}

bool AdvertismentManager::ShowInter(const std::string& info) {
    if (!MyDorrinSDKManager::ShowRewardAdInterface(*runtime_)) {
        engine::log::Info("Dorrin广告-开关未打开");
        return false;
    }
    engine::log::Info("Dorrin广告-显示插屏");
    MyDorrinSDKManager::ShowInterstitial(*runtime_, info);
    platform_sdk::GameAnalysisManager::Of(*runtime_).SendEvent(platform_sdk::analytics::AdShowInterstitial(info));
    return true;
}

void AdvertismentManager::ShowBanner(const std::string& info) {
    // The event is sent only when a member took the banner.
    if (ShowFirst(AdMethodType::BannerShow, {{}, info}, " 广告Banner展示失败"))
        platform_sdk::GameAnalysisManager::Of(*runtime_).SendEvent(platform_sdk::analytics::AdShowBanner(info));
}

void AdvertismentManager::HideBanner() {
    InvokeAll(AdMethodType::BannerHide, " 广告Banner隐藏失败");
}

void AdvertismentManager::ShowFV() {
    ShowFirst(AdMethodType::FullscreenVideoShow, {}, " 广告FV展示失败");
}

bool AdvertismentManager::RVReady() {
    // Unlike the method loops, this one catches nothing: a property that throws ends the search
    // and reaches the caller.
    for (const auto* entry : registry_.Properties(AdPropertyType::RewardVideoReady))
        if (entry->property(*runtime_)) return true;
    return false;
}

}  // namespace ads
