#pragma once
// The message dialog as the reward panels use it: every text is a numbered row of the settings' message
// table, so a panel names what it asks and the language tables say it.
#include <functional>
#include <string>
#include <vector>

#include "data/language/text_type.h"

namespace engine {
class Runtime;
}

namespace meta {

struct TableDialog {
    data::TextType title = data::TextType::Null;
    data::TextType message = data::TextType::Null;
    /// Fills "{0}", "{1}" ... of the message.
    std::vector<std::string> messageArgs;
    data::TextType ok = data::TextType::CheckOK;
    /// Null: no cancel button.
    data::TextType cancel = data::TextType::Null;
    /// Run after the dialog has closed through that button; may be empty.
    std::function<void()> onOK;
    std::function<void()> onCancel;
};

/// Shows the dialog; logged and dropped while the dialog or the settings are missing.
void ShowTableDialog(engine::Runtime& runtime, TableDialog dialog);

}  // namespace meta
