/*
 * Looks up numbered texts in the current language and passes finished ones to the scene's message
 * dialog. Neither function fails when what it needs is absent: one returns an empty string, the
 * other logs the title.
 */
#include "meta/levels/message_texts.h"

#include "data/language/language_manager.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace meta {

std::string MessageText(engine::Runtime& runtime, data::TextType type, const std::vector<std::string>& args) {
    const auto& settings = data::GameSetting::Main(runtime);
    if (!settings) return {};
    return settings->table.GetString(data::LanguageManager::Of(runtime), type, args);
}

void ShowDialog(engine::Runtime& runtime, framework::MsgContext context) {
    if (auto* dialog = framework::MessagePanelScript::Instance(runtime))
        dialog->ShowMessage(std::move(context));
    else
        engine::log::Warn("no message dialog in the scene for '{}'", context.title);
}

}  // namespace meta
