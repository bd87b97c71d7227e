/*
 * Keeps one pending grant and one way home per runtime. ShowRewardVideo stores the grant before it
 * asks for the video, and the listener installed on first use takes it when the platform reports a
 * video's reward.
 */
#include "app/game_seams.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace app {

namespace {

struct SeamState {
    bool adsStarted = false;
    std::function<void()> pendingGrant;
    std::function<void()> levelHome;
};

SeamState& State(engine::Runtime& runtime) {
    return runtime.Slot<SeamState>();
}

}  // namespace

void ShowMessage(engine::Runtime& runtime, framework::MsgContext context) {
    if (auto* dialog = framework::MessagePanelScript::Instance(runtime))
        dialog->ShowMessage(std::move(context));
    else
        engine::log::Warn("no message dialog in the scene for '{}'", context.title);
}

void ShowRewardVideo(engine::Runtime& runtime, std::function<void()> grant, const std::string& position) {
    using platform_sdk::AdCallbackType;
    using platform_sdk::AdType;
    auto& sdk = platform_sdk::KelvraSDKManager::Of(runtime);
    SeamState& s = State(runtime);
    // One listener serves later videos too, because it looks up pendingGrant when a report
    // arrives.
    if (!s.adsStarted) {
        s.adsStarted = true;
        sdk.InitAdsSdk([&runtime](int adType, int what, const std::string&) {
            if (adType != static_cast<int>(AdType::Video) || what != static_cast<int>(AdCallbackType::Reward)) return;
            // Emptied before it runs, so a repeated report grants nothing, and a grant that starts
            // another video can store a new one.
            if (auto g = std::exchange(State(runtime).pendingGrant, nullptr)) g();
        });
    }
    // Checked before the grant is stored, so a refused request leaves pendingGrant as it was.
    if (sdk.HasRewardAd(position) != platform_sdk::kRewardAdReady) {
        engine::log::Info("no reward video ready for '{}'", position);
        return;
    }
    s.pendingGrant = std::move(grant);
    sdk.ShowRewardAd(position);
}

void SetCurrentLevelHome(engine::Runtime& runtime, std::function<void()> backToHome) {
    State(runtime).levelHome = std::move(backToHome);
}

bool CurrentLevelBackToHome(engine::Runtime& runtime) {
    // Works on a copy, so the function may call SetCurrentLevelHome without destroying itself
    // while it runs.
    auto home = State(runtime).levelHome;
    if (!home) return false;
    home();
    return true;
}

}  // namespace app
