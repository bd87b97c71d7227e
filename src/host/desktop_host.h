#pragma once
// The desktop stand-in for the publisher's platform services, behind the bridge's PlatformHost.
//
//   - Advertisements are full-screen cards that say they stand in for one: a reward video counts down
//     kRewardSeconds and then rewards (btnHostClose before that gives nothing); an interstitial is the same
//     card for kInterstitialSeconds. The listener hears Show when a card opens, then PlayFinish, Reward
//     (reward videos only) and Close when the countdown ends, or only Close when the card is shut early.
//   - The privacy policy and user agreement cards say that this edition collects and sends nothing; the
//     agreement is remembered in the host's own file (host.json in the data folder, see HostState).
//   - Sharing and rating show a card of what a phone would open; btnHostOk counts as done and rewards
//     once, btnHostClose gives nothing. The game centre and the leisure page show a note only.
//   - ExitGame asks the app to quit through the callback set with SetQuitRequest.
//   - Level reports and analytics events are appended to host_reports.log in the data folder, a JSON
//     object per line, bounded (see BoundedLog). Nothing leaves the machine.
//
// Callbacks to the game's listeners run on the host's own thread. Everything handed to that thread in
// one frame has run before the next frame drains the main-thread queue, so a callback reaches the game
// exactly one frame later, whatever the machine's speed.
//
// Every operation is recorded as [method, argument...] (listeners left out) for drivers: TakeCalls.
// Threads: operations are main-thread only, as the bridge calls them. Lifetime: one host per runtime;
// it must end with (or before) its runtime (the bridge keeps it until then).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/json/value.h"
#include "engine/scene/ref.h"
#include "host/bounded_log.h"
#include "host/callback_thread.h"
#include "host/host_card.h"
#include "host/host_settings.h"
#include "host/host_state.h"
#include "host/host_texts.h"
#include "platform_sdk/platform_host.h"

namespace engine {
class Runtime;
}

namespace host {

struct DesktopHostOptions {
    /// The content folder: host/settings.yaml and host/texts.yaml are read from it.
    std::filesystem::path contentDir;
    /// The player's data folder (beside the save): host_settings.yaml (optional), host.json and the logs.
    std::filesystem::path dataDir;
    /// The player's settings file; empty: host_settings.yaml in dataDir.
    std::filesystem::path settingsFile;
    /// The language of the cards ("zh", "en", "es"); asked whenever a card opens. Unset: "zh".
    std::function<std::string()> language;
    /// Writes label texts where the app shows text; empty: the engine's Text widget (see HostCard).
    TextSetter setText;
    std::uintmax_t reportLogLimit = BoundedLog::kDefaultLimit;
};

class DesktopHost final : public platform_sdk::PlatformHost {
public:
    static constexpr double kRewardSeconds = 3;
    static constexpr double kInterstitialSeconds = 2;
    /// What HasRewardAd answers when the settings say videos are not ready.
    static constexpr int kRewardAdNotReady = 0;

    /// Reads the settings (ContentError naming the file when they cannot be used), the texts and the
    /// host's own file, and hooks its callback hand-over into the runtime's frame.
    DesktopHost(engine::Runtime& runtime, DesktopHostOptions options);
    ~DesktopHost() override;

    /// What ExitGame calls to close the game (the runtime's owner stops the loop and ends the runtime).
    void SetQuitRequest(std::function<void()> quit) { quit_ = std::move(quit); }

    /// The calls made since the last take, oldest first, each [method, argument...].
    std::vector<engine::json::Value> TakeCalls();

    const HostSettings& settings() const { return settings_; }
    /// The card on screen, or null.
    HostCard* card() const { return card_.get(); }

    // PlatformHost
    void ExitGame() override;
    void ShowPrivacyPolicyDetail() override;
    void ShowUserProtocolDetail() override;
    bool IsAgreePrivacyPolicy() override;
    void SetAgreePrivacyPolicy() override;
    bool GetSwitchState(const std::string& switchName) override;
    std::string GetRemoteString(const std::string& key) override;
    bool IsIncludeAd() override;
    platform_sdk::AppIdentity Identity() override;
    void LeisureGameSubject() override;
    void ShowGameCenter() override;
    std::string GetCustomParam() override;
    void Share(const std::string& text, std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward) override;
    void GotoMarket(std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward) override;
    void InitAdsSdk(std::shared_ptr<platform_sdk::sdk::IAdCallbackListener> listener) override;
    int HasRewardAd(const std::string& eventType) override;
    void ShowRewardAd(const std::string& eventType) override;
    void ShowInterstitialVideoAd(const std::string& eventType) override;
    void ShowBannerAd(int gravity, const std::string& eventType) override;
    void CloseAd(int adType) override;
    void OnLevelStart(const std::string& levelId, const std::string& scene) override;
    void OnLevelFinish(const std::string& levelId) override;
    void OnUnlockLevel(const std::string& levelId) override;
    void CustomEvent(const std::string& eventId) override;
    void DictToMapMethod(const std::string& key, int value) override;
    void DictToMapMethod(const std::string& key, const std::string& value) override;
    void CustomObjectEvent2(const std::string& eventId) override;

private:
    void Record(engine::json::Array call);
    void Report(engine::json::Array call, engine::json::Object parameters = {});
    std::string Text(const std::string& key, const std::vector<std::pair<std::string, std::string>>& values = {});
    /// Shows a card in place of the one on screen (which ends as if closed).
    void ShowCard(CardSpec spec);
    void ShowNote(const std::string& titleKey, const std::string& bodyKey);
    void ShowAd(platform_sdk::AdType type, const std::string& eventType, double seconds, bool rewards);
    void ShowRewardedNote(const std::string& titleKey, std::string body,
                          std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward, std::string rewardId);
    /// Hands an advertisement event to the host's thread, which tells the listener.
    void Tell(platform_sdk::AdType type, platform_sdk::AdCallbackType what, const std::string& eventType);

    engine::Runtime& runtime_;
    DesktopHostOptions options_;
    HostSettings settings_;
    HostTexts texts_;
    HostState state_;
    BoundedLog reports_;
    std::function<void()> quit_;
    std::shared_ptr<platform_sdk::sdk::IAdCallbackListener> listener_;
    engine::json::Object pending_parameters_;
    std::vector<engine::json::Value> calls_;
    engine::Ref<HostCard> card_;
    engine::Lifetime lifetime_;
    CallbackThread thread_;  // last: stopped first, while what its work refers to still stands
};

}  // namespace host
