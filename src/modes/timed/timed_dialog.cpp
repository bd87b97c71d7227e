/*
 * Turns a request made of text ids and callbacks into a message dialog: it finds the settings and
 * the message panel, looks the texts up for the runtime's language, and hands texts and callbacks
 * to the panel.
 */
#include "modes/timed/timed_dialog.h"

#include "data/language/language_manager.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "framework/widgets/message_panel_script.h"

namespace modes {

void ShowTimedDialog(engine::Runtime& runtime, TimedDialog dialog) {
    auto settings = data::GameSetting::Main(runtime);
    framework::MessagePanelScript* panel = framework::MessagePanelScript::Instance(runtime);
    // The settings supply the texts and the panel shows them, so both must be there. On this
    // return neither onOK nor onCancel is called.
    if (!settings || !panel) {
        engine::log::Error("大找茬: 对话框不在场景中");
        return;
    }
    const auto& lang = data::LanguageManager::Of(runtime);
    const auto& table = settings->table;
    framework::MsgContext context{.title = table.GetString(lang, dialog.title),
                                  .message = table.GetString(lang, dialog.message),
                                  .btnOkStr = table.GetString(lang, dialog.ok),
                                  .btnOKAction = std::move(dialog.onOK),
                                  .btnCancelAcion = std::move(dialog.onCancel)};
    // Only the button text depends on cancel; onCancel has already been moved into the context
    // either way.
    if (dialog.cancel) context.btnCancelStr = table.GetString(lang, *dialog.cancel);
    panel->ShowMessage(std::move(context));
}

}  // namespace modes
