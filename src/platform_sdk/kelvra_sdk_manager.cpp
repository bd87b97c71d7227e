/*
 * Passes the game's calls on to a platform host that is found on first need and kept in
 * sdkActivity, and brings the host's callbacks back to the main thread. Calls go out through
 * Instance, which checks the thread before it gives the host. Callbacks arrive at listeners that
 * share the bridge's gate and post the game's action through it. Of makes that gate when it
 * attaches the bridge to its runtime, so it comes before any operation that hands over a listener.
 */
#include "platform_sdk/kelvra_sdk_manager.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/runtime/runtime.h"

namespace platform_sdk {

KelvraSDKManager& KelvraSDKManager::Of(engine::Runtime& runtime) {
    auto& bridge = runtime.Slot<KelvraSDKManager>();
    // The gate doubles as the mark of an attached bridge, so Attach runs on the first call only.
    if (!bridge.gate_) bridge.Attach(runtime);
    return bridge;
}

void KelvraSDKManager::Attach(engine::Runtime& runtime) {
    runtime_ = &runtime;
    queue_ = &runtime.mainThread();
    gate_ = std::make_shared<MainThreadGate>(framework::MainThreadDispatcher::GetPoster(runtime));
}

// Does nothing on a bridge that was constructed directly and not attached, since there is no
// runtime to check.
void KelvraSDKManager::EnsureDispatcher() {
    if (runtime_) framework::MainThreadDispatcher::CheckInstance(*runtime_);
}

KelvraSDKManager::~KelvraSDKManager() {
    // Close the way to the main thread first: the host may still be calling back while it stops.
    if (gate_) gate_->Close();
    sdkActivity.reset();
}

// A lookup set after the host has been found has no effect, because Instance then returns the kept
// host without asking again.
void KelvraSDKManager::SetHostLookup(std::function<std::shared_ptr<PlatformHost>()> lookup) {
    lookup_ = std::move(lookup);
}

void KelvraSDKManager::Connect(std::shared_ptr<PlatformHost> host) {
    // The closure holds its own share of the host, so the host lives at least as long as this
    // lookup does.
    SetHostLookup([host = std::move(host)] { return host; });
}

PlatformHost& KelvraSDKManager::Instance() {
    // The thread is checked before the kept host is returned, so a call from another thread throws
    // even when the host is already known. Without a queue, on an unattached bridge, the check is
    // skipped.
    if (queue_ && !queue_->OnMainThread()) throw engine::UsageError("平台接口只能在主线程调用");
    if (sdkActivity) return *sdkActivity;
    if (!lookup_) throw engine::UsageError("未连接平台宿主");
    // A lookup that returns null leaves sdkActivity empty, so the next operation asks the lookup
    // again.
    sdkActivity = lookup_();
    if (!sdkActivity) throw engine::UsageError("未找到平台宿主");
    return *sdkActivity;
}

// The lock is held through the hand-over, so Close waits for a post in progress. Once Close has
// returned, both targets are empty and a later post is dropped without an error.
void KelvraSDKManager::MainThreadGate::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    if (poster_)
        poster_->Post(std::move(fn));
    else if (queue_)
        queue_->Post(std::move(fn));
}

void KelvraSDKManager::MainThreadGate::Close() {
    std::lock_guard lock(mutex_);
    queue_ = nullptr;
    poster_.reset();
}

// The action is copied into the closure rather than moved, so the listener can be called
// repeatedly and a waiting post does not need the listener to be alive.
void KelvraSDKManager::AdCallbackListener::onAdCallback(AdType adType, AdCallbackType callbackType,
                                                        std::string eventType) {
    // Nothing of the game is touched on the host's thread: capture and post.
    gate_->Post([action = _onAdCallback, adType, callbackType, eventType = std::move(eventType)] {
        // An empty std::function throws when called, so a caller may pass no action and the
        // callback then does nothing.
        if (action) action(static_cast<int>(adType), static_cast<int>(callbackType), eventType);
    });
}

void KelvraSDKManager::OnRewardCallback::onReward(std::string) {
    gate_->Post([action = _onReward] {
        if (action) action();
    });
}

void KelvraSDKManager::ExitGame() {
    Instance().ExitGame();
}
void KelvraSDKManager::ShowPrivacyPolicy() {
    Instance().ShowPrivacyPolicyDetail();
}
void KelvraSDKManager::ShowUserProtocolDetail() {
    Instance().ShowUserProtocolDetail();
}
bool KelvraSDKManager::IsAgreePrivacyPolicy() {
    return Instance().IsAgreePrivacyPolicy();
}
void KelvraSDKManager::SetAgreePrivacyPolicy() {
    Instance().SetAgreePrivacyPolicy();
}
bool KelvraSDKManager::GetSwitchState(const std::string& switchName) {
    return Instance().GetSwitchState(switchName);
}
std::string KelvraSDKManager::GetRemoteString(const std::string& key) {
    return Instance().GetRemoteString(key);
}
bool KelvraSDKManager::IsIncludeAd() {
    return Instance().IsIncludeAd();
}
AppIdentity KelvraSDKManager::Identity() {
    return Instance().Identity();
}
void KelvraSDKManager::LeisureGameSubject() {
    Instance().LeisureGameSubject();
}
void KelvraSDKManager::ShowGameCenter() {
    Instance().ShowGameCenter();
}
std::string KelvraSDKManager::GetCustomParam() {
    return Instance().GetCustomParam();
}

// The host is fetched first, so a missing host or a wrong thread throws before the dispatcher is
// touched or a listener made. The dispatcher must be ensured before the host gets the listener,
// since the host may call it from then on.
void KelvraSDKManager::Share(const std::string& text, std::function<void()> onReward) {
    PlatformHost& host = Instance();
    EnsureDispatcher();
    host.Share(text, std::make_shared<OnRewardCallback>(gate_, std::move(onReward)));
}

void KelvraSDKManager::GotoMarket(std::function<void()> onReward) {
    PlatformHost& host = Instance();
    EnsureDispatcher();
    host.GotoMarket(std::make_shared<OnRewardCallback>(gate_, std::move(onReward)));
}

// The order is that of Share: host, dispatcher, listener. The listener carries the action for all
// advertisement types, and the action tells them apart by its first number.
void KelvraSDKManager::InitAdsSdk(std::function<void(int, int, std::string)> onAdCallback) {
    PlatformHost& host = Instance();
    EnsureDispatcher();
    host.InitAdsSdk(std::make_shared<AdCallbackListener>(gate_, std::move(onAdCallback)));
}

int KelvraSDKManager::HasRewardAd(const std::string& eventType) {
    return Instance().HasRewardAd(eventType);
}
void KelvraSDKManager::ShowRewardAd(const std::string& eventType) {
    Instance().ShowRewardAd(eventType);
}
void KelvraSDKManager::ShowInterstitialVideoAd(const std::string& eventType) {
    Instance().ShowInterstitialVideoAd(eventType);
}
void KelvraSDKManager::ShowBannerAd(int gravity, const std::string& eventType) {
    Instance().ShowBannerAd(gravity, eventType);
}
void KelvraSDKManager::CloseAd(int adType) {
    Instance().CloseAd(adType);
}

void KelvraSDKManager::OnLevelStart(const std::string& levelId, const std::string& scene) {
    Instance().OnLevelStart(levelId, scene);
}
void KelvraSDKManager::OnLevelFinish(const std::string& levelId) {
    Instance().OnLevelFinish(levelId);
}
void KelvraSDKManager::OnUnlockLevel(const std::string& levelId) {
    Instance().OnUnlockLevel(levelId);
}

void KelvraSDKManager::CustomEvent(const std::string& eventId) {
    Instance().CustomEvent(eventId);
}

// The host takes the pairs one at a time and the event id last. For {position: "home", itemCount:
// 3} it gets DictToMapMethod("position", "home"), DictToMapMethod("itemCount", 3), then
// CustomObjectEvent2(eventId). An empty list leads to the last call alone.
void KelvraSDKManager::CustomEvent(const std::string& eventId, const EventParams& parameters) {
    PlatformHost& host = Instance();
    for (const auto& [key, value] : parameters) {
        // A missing value is tested for first because it is neither int nor string and would
        // otherwise be skipped silently, as a double or bool is.
        if (value.missing()) throw engine::UsageError(fmt::format("事件 {} 的参数 {} 没有值", eventId, key));
        if (const int* i = value.AsInt()) {
            host.DictToMapMethod(key, *i);
        } else if (const std::string* s = value.AsString()) {
            host.DictToMapMethod(key, *s);
        }
    }
    // The pairs are handed over without an event id, so this call has to follow the last of them.
    host.CustomObjectEvent2(eventId);
}

}  // namespace platform_sdk
