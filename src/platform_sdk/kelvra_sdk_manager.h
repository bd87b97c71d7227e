#pragma once
// The game's only door to the publisher's platform services. Every operation begins by finding the host
// (Instance), calls the one host operation of the same contract with its arguments in order, and returns
// the host's result unchanged; the bridge adds no defaults and catches nothing, so a host's exception
// reaches the caller.
//
// Callbacks: the host calls the bridge's listeners (AdCallbackListener, OnRewardCallback) on any thread.
// A listener only posts the game's action to the main-thread dispatcher (framework::MainThreadDispatcher),
// which runs it at its next per-frame update, once per host call; an action that throws is logged there
// and the next one still runs. Handing a listener to the host makes sure the dispatcher exists. Posts made
// after the runtime has ended are dropped.
//
// Threads: operations are main-thread only (Instance throws UsageError elsewhere).
// Lifetime: one bridge per runtime (Of); it keeps its host until the runtime ends, and then lets go of it
// after closing the way to the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/init/init_dispatcher.h"
#include "platform_sdk/event_params.h"
#include "platform_sdk/platform_host.h"

namespace engine {
class MainThreadQueue;
class Runtime;
}  // namespace engine

namespace platform_sdk {

class KelvraSDKManager {
public:
    /// The runtime's bridge, made on first use.
    static KelvraSDKManager& Of(engine::Runtime& runtime);

    KelvraSDKManager() = default;
    KelvraSDKManager(const KelvraSDKManager&) = delete;
    KelvraSDKManager& operator=(const KelvraSDKManager&) = delete;
    ~KelvraSDKManager();

    /// How the host is found: called once, by the first operation that needs the host (the app sets it).
    void SetHostLookup(std::function<std::shared_ptr<PlatformHost>()> lookup);
    /// Shorthand for a lookup that returns this host.
    void Connect(std::shared_ptr<PlatformHost> host);
    /// The host; looked up on first use and kept for the run. Throws UsageError when there is no lookup,
    /// the lookup finds nothing, or the caller is not on the main thread.
    PlatformHost& Instance();

    // ---- Operations, each the host operation of the same name unless noted
    void ExitGame();
    /// The host's ShowPrivacyPolicyDetail.
    void ShowPrivacyPolicy();
    void ShowUserProtocolDetail();
    bool IsAgreePrivacyPolicy();
    void SetAgreePrivacyPolicy();
    bool GetSwitchState(const std::string& switchName);
    std::string GetRemoteString(const std::string& key);
    bool IsIncludeAd();
    AppIdentity Identity();
    void LeisureGameSubject();
    void ShowGameCenter();
    std::string GetCustomParam();
    /// onReward runs on the main thread each time the host reports the share rewarded.
    void Share(const std::string& text, std::function<void()> onReward);
    /// onReward runs on the main thread each time the host reports the rating rewarded.
    void GotoMarket(std::function<void()> onReward);
    /// onAdCallback(ad type number, callback type number, event type) runs on the main thread for every
    /// advertisement event the host reports from now on.
    void InitAdsSdk(std::function<void(int, int, std::string)> onAdCallback);
    /// kRewardAdReady means ready.
    int HasRewardAd(const std::string& eventType);
    void ShowRewardAd(const std::string& eventType);
    void ShowInterstitialVideoAd(const std::string& eventType);
    void ShowBannerAd(int gravity, const std::string& eventType);
    void CloseAd(int adType);
    /// Level ids are built by the callers (see level_report_ids.h) and passed on unchanged.
    void OnLevelStart(const std::string& levelId, const std::string& scene);
    void OnLevelFinish(const std::string& levelId);
    void OnUnlockLevel(const std::string& levelId);
    /// An event without parameters: the host's CustomEvent.
    void CustomEvent(const std::string& eventId);
    /// An event with parameters: each int or string entry goes to DictToMapMethod in order (other kinds
    /// are skipped), then CustomObjectEvent2. A missing value throws UsageError at that entry: the entries
    /// before it have been handed over and CustomObjectEvent2 is not called.
    void CustomEvent(const std::string& eventId, const EventParams& parameters);

    /// Posts to the runtime's main thread while the bridge lives; dropped afterwards. Any thread.
    class MainThreadGate {
    public:
        explicit MainThreadGate(engine::MainThreadQueue& queue) : queue_(&queue) {}
        /// Posts through the main-thread dispatcher: what the bridge does.
        explicit MainThreadGate(framework::MainThreadDispatcher::Poster poster) : poster_(std::move(poster)) {}
        void Post(std::function<void()> fn);
        void Close();

    private:
        std::mutex mutex_;
        engine::MainThreadQueue* queue_ = nullptr;
        std::optional<framework::MainThreadDispatcher::Poster> poster_;
    };

    /// The listener handed to InitAdsSdk: posts (ad type number, callback type number, event type).
    class AdCallbackListener final : public sdk::IAdCallbackListener {
    public:
        AdCallbackListener(std::shared_ptr<MainThreadGate> gate, std::function<void(int, int, std::string)> action)
            : gate_(std::move(gate)), _onAdCallback(std::move(action)) {}
        void onAdCallback(AdType adType, AdCallbackType callbackType, std::string eventType) override;

    private:
        std::shared_ptr<MainThreadGate> gate_;
        const std::function<void(int, int, std::string)> _onAdCallback;
    };

    /// The listener handed to Share and GotoMarket: posts the action, whatever the id.
    class OnRewardCallback final : public sdk::OnRewardCallback {
    public:
        OnRewardCallback(std::shared_ptr<MainThreadGate> gate, std::function<void()> action)
            : gate_(std::move(gate)), _onReward(std::move(action)) {}
        void onReward(std::string id) override;

    private:
        std::shared_ptr<MainThreadGate> gate_;
        const std::function<void()> _onReward;
    };

private:
    void Attach(engine::Runtime& runtime);
    /// Before a listener goes to the host: its callbacks need the dispatcher.
    void EnsureDispatcher();
    engine::Runtime* runtime_ = nullptr;

    engine::MainThreadQueue* queue_ = nullptr;
    std::shared_ptr<MainThreadGate> gate_;
    std::function<std::shared_ptr<PlatformHost>()> lookup_;
    std::shared_ptr<PlatformHost> sdkActivity;
};

}  // namespace platform_sdk
