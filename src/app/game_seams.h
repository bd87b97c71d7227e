#pragma once
// The services the first scene needs from floors that have not landed yet, each behind one call so that
// connecting the real one changes nothing for the callers.
//
//   SEAM (advertisements): until ads/' AdvertismentManager::ShowRV is here, ShowRewardVideo asks the SDK
//   bridge for a video itself and runs `grant` when the platform reports the reward.
//   SEAM (level catalogue): until data/catalogue's LevelTitleInfo::currentLevel is here, the current
//   level's way home is whatever SetCurrentLevelHome was given (nothing, so far).
//
// Main thread only; the state is per runtime.
#include <functional>
#include <string>

#include "framework/widgets/message_panel_script.h"

namespace engine {
class Runtime;
}

namespace app {

/// Shows the game's message dialog; logged and dropped while the dialog is not in the scene.
void ShowMessage(engine::Runtime& runtime, framework::MsgContext context);

/// Plays a reward video for `position`; `grant` runs on the main thread once the reward is earned, and
/// never when no video is ready or the video is closed early.
void ShowRewardVideo(engine::Runtime& runtime, std::function<void()> grant, const std::string& position);

/// The way home of the level being played; empty: no level has been entered.
void SetCurrentLevelHome(engine::Runtime& runtime, std::function<void()> backToHome);
/// Runs the current level's way home; false when no level has been entered.
bool CurrentLevelBackToHome(engine::Runtime& runtime);

}  // namespace app
