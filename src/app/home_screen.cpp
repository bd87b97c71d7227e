#include "app/home_screen.h"

#include <string>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "app/dialogs.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/runtime/runtime.h"
#include "engine/text/text_widget.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace app {

void HomeScreen::OnUpdate(float dt) {
    engine::Runtime& rt = runtime();
    if (!data::SaveHandler::Of(rt).loaded()) return;
    // The gate asks the publisher's switches; once a second is often enough to follow them.
    since_gate_check_ -= dt;
    if (since_gate_check_ <= 0) {
        since_gate_check_ = kGateCheckSeconds;
        UpdateOffer();
    }
    if (!keyCount) return;
    std::string shown = std::to_string(data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key));
    if (keyCount->text != shown) keyCount->SetText(std::move(shown));
}

void HomeScreen::UpdateOffer() {
    engine::Object* button = videoButton.get();
    if (!button) return;
    bool open = ads::MyDorrinSDKManager::ShowRewardAdInterface(runtime());
    if (open != button->activeSelf()) button->SetActive(open);
    if (open && !offer_shown_)
        platform_sdk::GameAnalysisManager::Of(runtime()).SendEvent(platform_sdk::analytics::AdExposure());
    offer_shown_ = open;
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
