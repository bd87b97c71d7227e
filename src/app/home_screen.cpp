#include "app/home_screen.h"

#include <string>

#include "app/game_seams.h"
#include "data/language/language_manager.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "data/settings/game_setting.h"
#include "engine/runtime/runtime.h"
#include "engine/text/text_widget.h"

namespace app {

void HomeScreen::OnUpdate(float) {
    engine::Runtime& rt = runtime();
    if (!keyCount || !data::SaveHandler::Of(rt).loaded()) return;
    std::string shown = std::to_string(data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key));
    if (keyCount->text != shown) keyCount->SetText(std::move(shown));
}

void HomeScreen::ShowAbout() {
    engine::Runtime& rt = runtime();
    auto settings = data::GameSetting::Main(rt);
    if (!settings) return;
    const auto& lang = data::LanguageManager::Of(rt);
    const auto& table = settings->table;
    ShowMessage(rt, {.title = table.GetString(lang, data::TextType::CheckTitle_AboutUs),
                     .message = table.GetString(lang, data::TextType::CheckMsg_ServiceEmail),
                     .btnOkStr = table.GetString(lang, data::TextType::CheckOK)});
}

void HomeScreen::GetKeyByVideo() {
    engine::Runtime& rt = runtime();
    // The grant touches nothing of this screen, so it is safe even when the reward comes after it is gone.
    ShowRewardVideo(
        rt,
        [&rt] {
            data::StatsManager::Of(rt).AddItem(kFreeKeyPosition, true, {{data::ItemType::Key, kKeysPerVideo}});
        },
        kFreeKeyPosition);
}

}  // namespace app
