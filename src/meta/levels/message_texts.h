#pragma once
// The numbered dialog texts of the settings' message table, in the current language, and the message
// dialog they go into. Main thread only.
#include <string>
#include <vector>

#include "data/language/text_type.h"
#include "framework/widgets/message_panel_script.h"

namespace engine {
class Runtime;
}

namespace meta {

/// The text of `type` with "{0}", "{1}" ... filled from `args`; empty before the settings have loaded.
std::string MessageText(engine::Runtime& runtime, data::TextType type, const std::vector<std::string>& args = {});

/// Shows the message dialog; logged and dropped while the scene has none.
void ShowDialog(engine::Runtime& runtime, framework::MsgContext context);

}  // namespace meta
