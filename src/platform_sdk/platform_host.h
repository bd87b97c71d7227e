#pragma once
// What the game needs of the publisher's platform services, as one interface. The bridge
// (KelvraSDKManager) is the only caller; a host implements it for one platform (src/host/ for the
// desktop). Each operation keeps the service's own method name, arguments, result and callback contract,
// so that a host for a phone can pass them straight through.
//
// Threads: every operation is called on the game's main thread. A host calls the listeners it is given
// from any thread it likes (a phone SDK uses its own); the bridge's listeners only post to the main thread.
// Lifetime: a host keeps a listener for as long as it may still call it.
#include <memory>
#include <string>

namespace platform_sdk {

/// The advertisement kinds a host reports in callbacks. The game relies only on these numbers.
enum class AdType : int {
    Splash = 0,
    Banner = 2,
    Interstitial = 3,
    Native = 4,
    Video = 5,  ///< a reward video
    InterstitialVideo = 11,
};

/// What happened to an advertisement. The game relies only on these numbers.
enum class AdCallbackType : int {
    Init = 0,
    Request = 1,
    Error = 2,
    Ready = 3,
    Show = 4,
    Close = 5,
    Click = 6,
    PlayFinish = 7,
    Reward = 8,
    RewardFailed = 9,
};

/// The result of HasRewardAd that means a reward video is ready; any other value means not ready.
inline constexpr int kRewardAdReady = 5;

namespace sdk {

/// Advertisement events: one call per event, from any thread.
class IAdCallbackListener {
public:
    virtual ~IAdCallbackListener() = default;
    virtual void onAdCallback(AdType adType, AdCallbackType callbackType, std::string eventType) = 0;
};

/// A share or a store rating earned its reward; `id` is whatever the host names it by.
class OnRewardCallback {
public:
    virtual ~OnRewardCallback() = default;
    virtual void onReward(std::string id) = 0;
};

}  // namespace sdk

/// What a phone's engine would tell about the installed game, plus the build's advertisement-settings
/// server (empty: there is none, and nothing is fetched).
struct AppIdentity {
    std::string productName;
    std::string packageName;
    std::string deviceModel;
    std::string adSettingsServer;
};

class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    // ---- The app, privacy and remote configuration
    /// Closes the game.
    virtual void ExitGame() = 0;
    virtual void ShowPrivacyPolicyDetail() = 0;
    virtual void ShowUserProtocolDetail() = 0;
    /// True once the player has agreed to the privacy policy (remembered across runs).
    virtual bool IsAgreePrivacyPolicy() = 0;
    /// Records the agreement.
    virtual void SetAgreePrivacyPolicy() = 0;
    /// On/off of a named remote switch; a name the host does not know gives whatever the host decides.
    virtual bool GetSwitchState(const std::string& switchName) = 0;
    virtual std::string GetRemoteString(const std::string& key) = 0;
    /// Whether this build carries advertisements.
    virtual bool IsIncludeAd() = 0;
    virtual AppIdentity Identity() = 0;

    // ---- Pages the host opens
    /// The phone maker's page of leisure games.
    virtual void LeisureGameSubject() = 0;
    virtual void ShowGameCenter() = 0;
    /// The text to share.
    virtual std::string GetCustomParam() = 0;
    /// Shares text; calls onReward when the share earned its reward.
    virtual void Share(const std::string& text, std::shared_ptr<sdk::OnRewardCallback> onReward) = 0;
    /// Opens the store's rating page; calls onReward when the rating earned its reward.
    virtual void GotoMarket(std::shared_ptr<sdk::OnRewardCallback> onReward) = 0;

    // ---- Advertisements
    /// Starts the advertisements; every later advertisement event goes to listener.
    virtual void InitAdsSdk(std::shared_ptr<sdk::IAdCallbackListener> listener) = 0;
    /// kRewardAdReady when a reward video is ready for that position.
    virtual int HasRewardAd(const std::string& eventType) = 0;
    /// Plays a reward video; its outcome arrives through the advertisement listener.
    virtual void ShowRewardAd(const std::string& eventType) = 0;
    /// Plays an interstitial video; its close arrives through the advertisement listener.
    virtual void ShowInterstitialVideoAd(const std::string& eventType) = 0;
    virtual void ShowBannerAd(int gravity, const std::string& eventType) = 0;
    virtual void CloseAd(int adType) = 0;

    // ---- Level reports and analytics
    virtual void OnLevelStart(const std::string& levelId, const std::string& scene) = 0;
    virtual void OnLevelFinish(const std::string& levelId) = 0;
    virtual void OnUnlockLevel(const std::string& levelId) = 0;
    /// An event without parameters.
    virtual void CustomEvent(const std::string& eventId) = 0;
    /// One parameter of the event that the next CustomObjectEvent2 sends.
    virtual void DictToMapMethod(const std::string& key, int value) = 0;
    virtual void DictToMapMethod(const std::string& key, const std::string& value) = 0;
    /// Sends an event with the parameters handed over since the last one.
    virtual void CustomObjectEvent2(const std::string& eventId) = 0;
};

}  // namespace platform_sdk
