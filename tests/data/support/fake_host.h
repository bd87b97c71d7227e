#pragma once
// A stand-in for the floors above the rules: records the pages and events asked for, and grants a reward
// video at once when one is "ready".
#include <functional>
#include <string>
#include <vector>

#include "data/rules/rules_host.h"

namespace data::testing {

class FakeHost final : public RulesHost {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
        bool operator==(const Event&) const = default;
    };

    bool videoReady = true;
    bool offersAllowed = true;
    std::vector<std::vector<GetItemInfo>> pages;
    std::vector<std::string> videos;  ///< positions asked for
    std::vector<Event> events;
    int gifts = 0;

    void ShowGetItemPage(const std::vector<GetItemInfo>& items) override { pages.push_back(items); }
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) override {
        videos.push_back(position);
        if (videoReady) onReward();
    }
    bool RewardOffersAllowed() override { return offersAllowed; }
    void OpenEndGift(std::function<void()> then) override {
        ++gifts;
        then();
    }
    void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        events.push_back({name, params});
    }
};

}  // namespace data::testing
