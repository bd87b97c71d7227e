#pragma once
// The advertisement layer's side of what the rules ask of the floors above them: their reward videos go
// to AdvertismentManager::ShowRV, their offers ask the offer gate, and their analytics go to the hub. The
// pages (items received, end gift) belong to the reward pages, whose host wraps this one
// (rewards::InstallRewardPages(rt, templates, std::make_shared<ads::RulesHostAds>(rt))).
// Main thread only. It must not outlive its runtime.
#include "data/rules/rules_host.h"

namespace engine {
class Runtime;
}

namespace ads {

class RulesHostAds final : public data::RulesHost {
public:
    explicit RulesHostAds(engine::Runtime& runtime) : runtime_(runtime) {}

    /// No page at this floor (the reward pages wrap this host and show it): skipped.
    void ShowGetItemPage(const std::vector<data::GetItemInfo>& items) override;
    /// AdvertismentManager::ShowRV: onReward runs on the main thread when the reward is earned, once.
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) override;
    /// The offer gate, MyDorrinSDKManager::ShowRewardAdInterface.
    bool RewardOffersAllowed() override;
    /// No page at this floor: `then` runs at once.
    void OpenEndGift(std::function<void()> then) override;
    /// Sent through the analytics hub, parameters in order.
    void SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) override;

private:
    engine::Runtime& runtime_;
};

}  // namespace ads
