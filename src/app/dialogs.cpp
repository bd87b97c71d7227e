/*
 * Hands messages to the dialog in the scene; an advertisement message first has its three texts
 * looked up for the current language, then takes the same path.
 */
#include "app/dialogs.h"

#include "data/language/language_manager.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace app {

void ShowMessage(engine::Runtime& runtime, framework::MsgContext context) {
    // The context is moved only when there is a dialog, so the warning can still read its title.
    if (auto* dialog = framework::MessagePanelScript::Instance(runtime))
        dialog->ShowMessage(std::move(context));
    else
        engine::log::Warn("no message dialog in the scene for '{}'", context.title);
}

void ShowAdMessage(engine::Runtime& runtime, const ads::AdMessage& message) {
    auto settings = data::GameSetting::Main(runtime);
    // Without settings there is no table to take the texts from, so the message is dropped.
    if (!settings) return;
    const auto& lang = data::LanguageManager::Of(runtime);
    const auto& table = settings->table;
    ShowMessage(runtime, {.title = table.GetString(lang, message.title),
                          .message = table.GetString(lang, message.message),
                          .btnOkStr = table.GetString(lang, message.ok)});
}

}  // namespace app
