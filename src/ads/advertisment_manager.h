#pragma once
// The brand-neutral advertisement dispatcher. The game asks it for a reward video for a position, or an
// interstitial; it runs the request through the adapter members registered for that kind of work (see
// ad_registry.h), with analytics around every step. The adapters' advertisements start kStartDelay
// seconds after the start-up hook.
//
// A reward video's road: a screen asks an offer gate (MyDorrinSDKManager::ShowRewardAdInterface) before
// it offers the video; the click calls ShowRV with the screen's fixed position. With a video ready, the
// adapter plays it and the music stops; the reward, which the platform reports on its own thread, runs on
// the main thread, once per video. With none ready, the not-ready dialog shows and nothing is granted.
//
// One per runtime: AdvertismentManager::Of(runtime). Main thread only. The registry is filled by Init
// and lives for the run.
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_registry.h"
#include "data/language/text_type.h"
#include "engine/core/lifetime.h"

namespace engine {
class Runtime;
}

namespace ads {

/// A message dialog whose texts are rows of the message table, with an OK button only and no actions on
/// it.
struct AdMessage {
    data::TextType title = data::TextType::Null;
    data::TextType message = data::TextType::Null;
    data::TextType ok = data::TextType::Null;

    bool operator==(const AdMessage&) const = default;
};

/// Shows an AdMessage (the app connects the game's message dialog). Called on the main thread.
using MessageDialog = std::function<void(const AdMessage&)>;

/// The dialog shown when no reward video is ready: a small tip that the video is not ready yet.
inline constexpr AdMessage kAdNotReadyMessage{data::TextType::CheckTitle_SmallTips, data::TextType::CheckMsg_AdUnReady,
                                              data::TextType::CheckOK};

/// What a reward video earns, in two parts, so that a reward which arrives after the asking screen is
/// gone still grants and touches nothing of the screen.
struct RewardVideoRequest {
    /// The grant (StatsManager::AddItem, saved flags...): runs whenever the reward is earned. It must not
    /// reach into the screen.
    std::function<void()> grant;
    /// The screen's own follow-up (refresh a counter, close a panel): runs after grant, and only while
    /// the lifetime watched by `screen` has not ended.
    std::function<void()> onScreen;
    /// The asking screen's lifetime().Watch(). Left empty, onScreen never runs.
    std::weak_ptr<const bool> screen;
};

class AdvertismentManager {
public:
    /// Seconds from Init to the adapters' initialisation.
    static constexpr double kStartDelay = 3.0;

    static AdvertismentManager& Of(engine::Runtime& runtime);

    /// The adapters the game is built with (the Dorrin adapter).
    static AdRegistrations DefaultAdapters();

    /// Start-up hook: fills the registry from the adapters' registration functions, in order, then Start.
    /// Throws UsageError when two members share a (kind, brand, index) or when called twice.
    void Init(const AdRegistrations& adapters = DefaultAdapters());
    /// After kStartDelay seconds of real time: InitSDK, InitInter, InitRV, in that order. The timer ends
    /// with the runtime.
    void Start();

    /// Each invokes every registered method of its kind (AdInit, BannerInit, FullscreenVideoInit,
    /// RewardVideoInit, InterstitialInit, NativeInit); one that throws is logged with its brand and the
    /// next still runs.
    void InitSDK();
    void InitBanner();
    void InitFV();
    void InitRV();
    void InitInter();
    void InitNative();

    /// The reward-video request for a position (no gate: callers ask one before they offer). With a video
    /// ready, the first RewardVideoShow member that does not throw plays it and the music stops; callback
    /// runs on the main thread when the platform reports the reward, at most once for this video. With
    /// none ready, a new InitRV pass and the not-ready dialog; callback never runs. What the bridge throws
    /// while asking whether a video is ready (no platform host) reaches the caller.
    void ShowRV(std::function<void()> callback, const std::string& info);
    /// The same with the grant kept apart from the screen's part (see RewardVideoRequest).
    void ShowRV(RewardVideoRequest request, const std::string& info);
    /// The reward step of ShowRV: "qx_ad_show_end" success, then the grant and the screen's part.
    void OnReward(const RewardVideoRequest& request, const std::string& info);

    /// An interstitial for a position, when the offer gate is open. Returns whether it was asked of the
    /// platform (false: the gate refused it, and nothing will report its end).
    bool ShowInter(const std::string& info);
    /// Paths nothing in the game uses yet: the first BannerShow / FullscreenVideoShow member that does not
    /// throw; every BannerHide member; whether any RewardVideoReady property reads true.
    void ShowBanner(const std::string& info);
    void HideBanner();
    void ShowFV();
    bool RVReady();

    /// Reward videos handed to an adapter so far (the interstitial timers read it).
    int RV_Counter() const { return rv_counter_; }

    /// Connects the not-ready dialog; without one, a warning is logged instead.
    void SetMessageDialog(MessageDialog dialog) { dialog_ = std::move(dialog); }

    const AdRegistry& registry() const { return registry_; }
    bool initialised() const { return initialised_; }
    /// The delayed initialisation has not run yet.
    bool startPending() const { return start_.alive(); }

private:
    void InvokeAll(AdMethodType type, const char* failure);
    bool ShowFirst(AdMethodType type, const AdArgs& args, const char* failure);
    void ShowNotReadyDialog();

    engine::Runtime* runtime_ = nullptr;
    AdRegistry registry_;
    bool initialised_ = false;
    int rv_counter_ = 0;
    engine::Handle start_;
    MessageDialog dialog_;
};

}  // namespace ads
