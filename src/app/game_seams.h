#pragma once
// The two services the first scene needs from floors that have not landed yet, each behind one call so
// that connecting the real one changes nothing for the callers.
//
//   SEAM (message dialog): until framework/widgets' MessagePanelScript is here, ShowMessage logs the request
//   and keeps it as lastMessage(); no dialog appears and no action runs.
//   SEAM (advertisements): until ads/' AdvertismentManager::ShowRV is here, ShowRewardVideo asks the SDK
//   bridge for a video itself and runs `grant` when the platform reports the reward.
//   SEAM (level catalogue): until data/catalogue's LevelTitleInfo::currentLevel is here, the current
//   level's way home is whatever SetCurrentLevelHome was given (nothing, so far).
//
// Main thread only; the state is per runtime.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

/// A request to the game's message dialog: a missing label hides its button; the actions run after the
/// dialog has closed through that button.
struct MessageRequest {
    std::string title;
    std::string message;
    std::optional<std::string> okLabel;
    std::optional<std::string> cancelLabel;
    std::function<void()> okAction;
    std::function<void()> cancelAction;
};

void ShowMessage(engine::Runtime& runtime, MessageRequest request);
/// The last request shown (for drivers and tests), if any.
const std::optional<MessageRequest>& lastMessage(engine::Runtime& runtime);

/// Plays a reward video for `position`; `grant` runs on the main thread once the reward is earned, and
/// never when no video is ready or the video is closed early.
void ShowRewardVideo(engine::Runtime& runtime, std::function<void()> grant, const std::string& position);

/// The way home of the level being played; empty: no level has been entered.
void SetCurrentLevelHome(engine::Runtime& runtime, std::function<void()> backToHome);
/// Runs the current level's way home; false when no level has been entered.
bool CurrentLevelBackToHome(engine::Runtime& runtime);

}  // namespace app
