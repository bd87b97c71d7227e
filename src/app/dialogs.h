#pragma once
// The game's message dialog as the app's screens and the advertisement layer reach it.
#include "ads/advertisment_manager.h"
#include "framework/widgets/message_panel_script.h"

namespace engine {
class Runtime;
}

namespace app {

/// Shows the message dialog; logged and dropped while the dialog is not in the scene.
void ShowMessage(engine::Runtime& runtime, framework::MsgContext context);
/// Shows a dialog whose texts are rows of the settings' message table, OK only, no action.
void ShowAdMessage(engine::Runtime& runtime, const ads::AdMessage& message);

}  // namespace app
