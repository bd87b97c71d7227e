/*
 * Turns a dialog described by text numbers into finished strings in the current language and hands
 * it to the scene's message panel.
 */
#include "meta/shop/panel_dialog.h"

#include "data/language/language_manager.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/widgets/message_panel_script.h"

namespace meta {

void ShowTableDialog(engine::Runtime& runtime, TableDialog dialog) {
    auto settings = data::GameSetting::Main(runtime);
    auto* panel = framework::MessagePanelScript::Instance(runtime);
    // The warning carries the message's number because its text cannot be looked up without
    // settings. A dropped dialog runs neither onOK nor onCancel, so callers must not rely on an
    // answer.
    if (!settings || !panel) {
        engine::log::Warn("no message dialog for text {}", static_cast<int>(dialog.message));
        return;
    }
    const auto& lang = data::LanguageManager::Of(runtime);
    const auto& table = settings->table;
    framework::MsgContext context{.title = table.GetString(lang, dialog.title),
                                  .message = table.GetString(lang, dialog.message, dialog.messageArgs),
                                  .btnOkStr = table.GetString(lang, dialog.ok),
                                  .btnOKAction = std::move(dialog.onOK),
                                  .btnCancelAcion = std::move(dialog.onCancel)};
    // Null leaves the cancel text unset, which is how the panel is told to show no cancel button.
    if (dialog.cancel != data::TextType::Null) context.btnCancelStr = table.GetString(lang, dialog.cancel);
    panel->ShowMessage(std::move(context));
}

}  // namespace meta
