/*
 * Answers the game's platform calls on a desktop. Each operation records itself first, then
 * answers from settings or stored state, opens a card, or writes a report line. Card handlers run
 * on the main thread and post listener calls to the callback thread; the pass added in the
 * constructor waits for that thread once a frame. Only one card is up at a time, and opening
 * another closes it.
 */
#include "host/desktop_host.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace host {

using platform_sdk::AdCallbackType;
using platform_sdk::AdType;
namespace json = engine::json;

namespace {

// All three names are resolved against the options' dataDir; the first is used only when the
// options name no settings file.
constexpr const char* kUserSettingsFile = "host_settings.yaml";
constexpr const char* kStateFile = "host.json";
constexpr const char* kReportFile = "host_reports.log";

}  // namespace

// The members below read options_, not the moved-from parameter, so options_ must stay declared
// before settings_, texts_, state_ and reports_ in the class.
DesktopHost::DesktopHost(engine::Runtime& runtime, DesktopHostOptions options)
    : runtime_(runtime),
      options_(std::move(options)),
      settings_(LoadHostSettings(
          options_.contentDir / "host" / "settings.yaml",
          options_.settingsFile.empty() ? options_.dataDir / kUserSettingsFile : options_.settingsFile)),
      texts_(HostTexts::Load(options_.contentDir / "host" / "texts.yaml")),
      state_(options_.dataDir / kStateFile),
      reports_(options_.dataDir / kReportFile, options_.reportLogLimit) {
    // Callbacks handed to the host's thread in one frame are posted before the next frame's drain.
    runtime_.AddPass(
        engine::Runtime::Phase::Entities, [this](const engine::FrameTime&) { thread_.WaitIdle(); }, lifetime_);
}

// The card is destroyed directly and not through Close(), so none of its handlers runs: they
// capture this host, and the listener hears no Close for an advertisement cut off here. Ending
// lifetime_ first detaches the frame pass, which also captures this.
DesktopHost::~DesktopHost() {
    lifetime_.End();
    if (HostCard* c = card_.get()) c->object().Destroy();
}

std::vector<json::Value> DesktopHost::TakeCalls() {
    // The exchange leaves an empty list behind, so a call is handed out once.
    return std::exchange(calls_, {});
}

void DesktopHost::Record(json::Array call) {
    calls_.emplace_back(std::move(call));
}

// Writes one log line with the runtime's time and the call as [method, argument...]. "params"
// appears only when there are some, so plain level reports have no such key.
void DesktopHost::Report(json::Array call, json::Object parameters) {
    json::Object line{{"time", runtime_.now().Iso()}, {"call", std::move(call)}};
    if (!parameters.empty()) line.Set("params", std::move(parameters));
    reports_.Append(json::Dump(line));
}

// The language is asked anew for each text, so a change shows on the next card. "zh" applies only
// when no language callback is set, not when the callback returns something unexpected.
std::string DesktopHost::Text(const std::string& key, const std::vector<std::pair<std::string, std::string>>& values) {
    return texts_.Get(options_.language ? options_.language() : "zh", key, values);
}

void DesktopHost::ShowCard(CardSpec spec) {
    // Close() runs the old card's onClose before the new card exists. If the old card has already
    // ended but is still reachable, Close() does nothing, so its handler cannot run twice.
    if (HostCard* up = card_.get()) up->Close();
    // Set here for every card, so callers need not fill in closeText; a value they gave would be
    // overwritten.
    spec.closeText = Text("close");
    card_ = HostCard::Show(runtime_, std::move(spec), options_.setText);
}

void DesktopHost::ShowNote(const std::string& titleKey, const std::string& bodyKey) {
    CardSpec spec;
    spec.title = Text(titleKey);
    spec.body = Text(bodyKey);
    spec.okText = Text("ok");
    ShowCard(std::move(spec));
}

void DesktopHost::Tell(AdType type, AdCallbackType what, const std::string& eventType) {
    if (!listener_) return;  // the game has not started the advertisements
    // The lambda holds its own copies of the shared pointer and the event type: the listener stays
    // alive until the call has run, even when InitAdsSdk replaces it in the meantime.
    thread_.Post([listener = listener_, type, what, eventType] { listener->onAdCallback(type, what, eventType); });
}

void DesktopHost::ShowAd(AdType type, const std::string& eventType, double seconds, bool rewards) {
    // Only a warning: the card is still shown and counts down, and Tell drops its events.
    if (!listener_) engine::log::Warn("host: an advertisement was asked for before InitAdsSdk; nobody will hear of it");
    CardSpec spec;
    spec.title = Text("adTitle");
    spec.body = Text(rewards ? "rewardBody" : "interstitialBody");
    spec.seconds = seconds;
    spec.countdownFormat = Text("countdown");
    // A card runs just one of its handlers, so this one must send Close itself; onClose does not
    // follow it. The posting order is the order in which the listener hears them: for a reward
    // video PlayFinish, Reward, Close.
    spec.onCountdown = [this, type, eventType, rewards] {
        Tell(type, AdCallbackType::PlayFinish, eventType);
        if (rewards) Tell(type, AdCallbackType::Reward, eventType);
        Tell(type, AdCallbackType::Close, eventType);
    };
    spec.onClose = [this, type, eventType] { Tell(type, AdCallbackType::Close, eventType); };
    ShowCard(std::move(spec));
    // Posted after ShowCard on purpose: if an earlier advertisement was still up, ShowCard has
    // just posted its Close, so the listener hears the old Close before the new Show.
    Tell(type, AdCallbackType::Show, eventType);
}

void DesktopHost::ShowRewardedNote(const std::string& titleKey, std::string body,
                                   std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward,
                                   std::string rewardId) {
    CardSpec spec;
    spec.title = Text(titleKey);
    spec.body = std::move(body);
    spec.okText = Text("ok");
    // No onClose is set, so closing the card drops the callback unheard. The handler shares
    // ownership of onReward, which may be null; then OK just closes the card.
    spec.onOk = [this, onReward = std::move(onReward), rewardId = std::move(rewardId)] {
        if (onReward) thread_.Post([onReward, rewardId] { onReward->onReward(rewardId); });
    };
    ShowCard(std::move(spec));
}

// ---- The app, privacy and remote configuration

void DesktopHost::ExitGame() {
    Record({"ExitGame"});
    engine::log::Info("host: the game asked to exit");
    if (quit_)
        quit_();
    else
        engine::log::Warn("host: no quit request is set; the game goes on");
}

void DesktopHost::ShowPrivacyPolicyDetail() {
    Record({"ShowPrivacyPolicyDetail"});
    ShowNote("privacyTitle", "privacyBody");
}

void DesktopHost::ShowUserProtocolDetail() {
    Record({"ShowUserProtocolDetail"});
    ShowNote("agreementTitle", "agreementBody");
}

bool DesktopHost::IsAgreePrivacyPolicy() {
    Record({"IsAgreePrivacyPolicy"});
    return state_.agreedPrivacy();
}

void DesktopHost::SetAgreePrivacyPolicy() {
    Record({"SetAgreePrivacyPolicy"});
    state_.SetAgreedPrivacy();
}

bool DesktopHost::GetSwitchState(const std::string& switchName) {
    Record({"GetSwitchState", switchName});
    auto it = settings_.switches.find(switchName);
    // A switch missing from the settings reads as off, the same as one set to false.
    return it != settings_.switches.end() && it->second;
}

std::string DesktopHost::GetRemoteString(const std::string& key) {
    Record({"GetRemoteString", key});
    auto it = settings_.remoteStrings.find(key);
    // An unknown key gives an empty string, so the caller cannot tell it from a key set to an
    // empty value.
    return it == settings_.remoteStrings.end() ? std::string() : it->second;
}

bool DesktopHost::IsIncludeAd() {
    Record({"IsIncludeAd"});
    return settings_.includeAd;
}

platform_sdk::AppIdentity DesktopHost::Identity() {
    Record({"Identity"});
    // The values are matched to AppIdentity by position, so their order matters.
    return {settings_.productName, settings_.packageName, DeviceModel(settings_, state_), settings_.adSettingsServer};
}

// ---- Pages

void DesktopHost::LeisureGameSubject() {
    Record({"LeisureGameSubject"});
    ShowNote("leisureTitle", "leisureBody");
}

void DesktopHost::ShowGameCenter() {
    Record({"ShowGameCenter"});
    ShowNote("gameCenterTitle", "gameCenterBody");
}

std::string DesktopHost::GetCustomParam() {
    Record({"GetCustomParam"});
    return settings_.customParam;
}

void DesktopHost::Share(const std::string& text, std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward) {
    Record({"Share", text});
    ShowRewardedNote("shareTitle", Text("shareBody", {{"text", text}}), std::move(onReward), "share");
}

void DesktopHost::GotoMarket(std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward) {
    Record({"GotoMarket"});
    ShowRewardedNote("marketTitle", Text("marketBody"), std::move(onReward), "market");
}

// ---- Advertisements

void DesktopHost::InitAdsSdk(std::shared_ptr<platform_sdk::sdk::IAdCallbackListener> listener) {
    Record({"InitAdsSdk"});
    // A later call replaces the listener for events told from then on; a null one silences them
    // again.
    listener_ = std::move(listener);
}

int DesktopHost::HasRewardAd(const std::string& eventType) {
    Record({"HasRewardAd", eventType});
    // The answer is the same for every event type and comes from the settings alone.
    return settings_.videosReady ? platform_sdk::kRewardAdReady : kRewardAdNotReady;
}

void DesktopHost::ShowRewardAd(const std::string& eventType) {
    Record({"ShowRewardAd", eventType});
    ShowAd(AdType::Video, eventType, kRewardSeconds, true);
}

void DesktopHost::ShowInterstitialVideoAd(const std::string& eventType) {
    Record({"ShowInterstitialVideoAd", eventType});
    ShowAd(AdType::InterstitialVideo, eventType, kInterstitialSeconds, false);
}

void DesktopHost::ShowBannerAd(int gravity, const std::string& eventType) {
    Record({"ShowBannerAd", gravity, eventType});  // no banner on the desktop
}

void DesktopHost::CloseAd(int adType) {
    // Recorded only: a card on screen stays until its countdown, a button or another card ends it.
    Record({"CloseAd", adType});
}

// ---- Level reports and analytics

void DesktopHost::OnLevelStart(const std::string& levelId, const std::string& scene) {
    Record({"OnLevelStart", levelId, scene});
    Report({"OnLevelStart", levelId, scene});
}

void DesktopHost::OnLevelFinish(const std::string& levelId) {
    Record({"OnLevelFinish", levelId});
    Report({"OnLevelFinish", levelId});
}

void DesktopHost::OnUnlockLevel(const std::string& levelId) {
    Record({"OnUnlockLevel", levelId});
    Report({"OnUnlockLevel", levelId});
}

void DesktopHost::CustomEvent(const std::string& eventId) {
    Record({"CustomEvent", eventId});
    Report({"CustomEvent", eventId});
}

void DesktopHost::DictToMapMethod(const std::string& key, int value) {
    Record({"DictToMapMethod", key, value});
    // Parameters gather here over several calls until CustomObjectEvent2 takes them; other reports
    // leave them alone.
    pending_parameters_.Set(key, value);
}

void DesktopHost::DictToMapMethod(const std::string& key, const std::string& value) {
    Record({"DictToMapMethod", key, value});
    pending_parameters_.Set(key, value);
}

void DesktopHost::CustomObjectEvent2(const std::string& eventId) {
    Record({"CustomObjectEvent2", eventId});
    // The exchange empties the pending set, so parameters go with one event only. After setting
    // "a" to 1, the next such event carries params with a = 1, and the one after it has none
    // unless new ones were set.
    Report({"CustomObjectEvent2", eventId}, std::exchange(pending_parameters_, {}));
}

}  // namespace host
