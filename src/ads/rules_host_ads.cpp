/*
 * Forwards what the rules ask for straight away and keeps nothing but the runtime reference. Of
 * the two page requests, only OpenEndGift has a caller waiting to continue.
 */
#include "ads/rules_host_ads.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "platform_sdk/game_analysis_manager.h"

namespace ads {

void RulesHostAds::ShowGetItemPage(const std::vector<data::GetItemInfo>&) {}

void RulesHostAds::ShowRewardVideo(std::function<void()> onReward, const std::string& position) {
    AdvertismentManager::Of(runtime_).ShowRV(std::move(onReward), position);
}

bool RulesHostAds::RewardOffersAllowed() {
    return MyDorrinSDKManager::ShowRewardAdInterface(runtime_);
}

void RulesHostAds::OpenEndGift(std::function<void()> then) {
    // An empty `then` is skipped, since calling an empty std::function throws.
    if (then) then();
}

void RulesHostAds::SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) {
    platform_sdk::EventParams out;
    out.reserve(params.size());
    for (const auto& p : params) {
        // get_if gives null when the value is not text; the other branch then relies on it being a
        // std::int64_t, as std::get throws for another type.
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            out.emplace_back(p.key, *text);
        } else {
            // The platform takes whole numbers as int; the rules' counts fit.
            out.emplace_back(p.key, static_cast<int>(std::get<std::int64_t>(p.value)));
        }
    }
    platform_sdk::GameAnalysisManager::Of(runtime_).SendEvent(name, out);
}

}  // namespace ads
