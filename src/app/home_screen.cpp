#include "app/home_screen.h"

#include <string>

#include "ads/advertisment_manager.h"
#include "app/dialogs.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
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
    ShowAdMessage(runtime(), kAboutMessage);
}

void HomeScreen::GetKeyByVideo() {
    engine::Runtime& rt = runtime();
    // The grant touches nothing of this screen, so it stands even when the reward comes after it is gone.
    ads::AdvertismentManager::Of(rt).ShowRV(
        [&rt] {
            data::StatsManager::Of(rt).AddItem(kFreeKeyPosition, true, {{data::ItemType::Key, kKeysPerVideo}});
        },
        kFreeKeyPosition);
}

}  // namespace app
