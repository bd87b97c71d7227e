#pragma once
// The advertisement layer's side of what the rules ask of the floors above them: their reward videos go
// to AdvertismentManager::ShowRV, their offers ask the offer gate, and their analytics go to the hub. The
// pages (items received, end gift) belong to the reward pages; they are passed on to `pages` when given.
//
// The app installs it: StatsManager::Of(rt).SetHost(std::make_shared<ads::RulesHostAds>(rt, pages)).
// Main thread only. It must not outlive its runtime.
#include <memory>

#include "data/rules/rules_host.h"

namespace engine {
class Runtime;
}

namespace ads {

class RulesHostAds final : public data::RulesHost {
public:
    explicit RulesHostAds(engine::Runtime& runtime, std::shared_ptr<data::RulesHost> pages = nullptr)
        : runtime_(runtime), pages_(std::move(pages)) {}

    /// Passed on to the pages; skipped without them.
    void ShowGetItemPage(const std::vector<data::GetItemInfo>& items) override;
    /// AdvertismentManager::ShowRV: onReward runs on the main thread when the reward is earned, once.
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) override;
    /// The offer gate, MyDorrinSDKManager::ShowRewardAdInterface.
    bool RewardOffersAllowed() override;
    /// Passed on to the pages; without them there is no page, and `then` runs at once.
    void OpenEndGift(std::function<void()> then) override;
    /// Sent through the analytics hub, parameters in order.
    void SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) override;

private:
    engine::Runtime& runtime_;
    std::shared_ptr<data::RulesHost> pages_;
};

}  // namespace ads
