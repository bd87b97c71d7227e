#pragma once
// The message dialog with texts from the settings' message table, as the timed mode's screens ask it.
#include <functional>
#include <optional>

#include "data/language/text_type.h"

namespace engine {
class Runtime;
}

namespace modes {

struct TimedDialog {
    data::TextType title = data::TextType::Null;
    data::TextType message = data::TextType::Null;
    data::TextType ok = data::TextType::CheckOK;
    /// None hides the cancel button.
    std::optional<data::TextType> cancel;
    std::function<void()> onOK;
    std::function<void()> onCancel;
};

/// Shows the dialog; logged and dropped while the dialog or the settings are not there.
void ShowTimedDialog(engine::Runtime& runtime, TimedDialog dialog);

}  // namespace modes
