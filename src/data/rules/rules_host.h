#pragma once
// What the rules ask of the floors above them: pages to show, reward videos, analytics. The app connects
// an implementation with StatsManager::SetHost; without one, pages and events are skipped and a reward
// video never grants (as when no video is ready).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/rules/items.h"

namespace data {

/// One analytics parameter: a text or a whole number.
struct AnalyticsParam {
    std::string key;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParam&) const = default;
};

class RulesHost {
public:
    virtual ~RulesHost() = default;

    /// Shows the items-received page with these lines (possibly none).
    virtual void ShowGetItemPage(const std::vector<GetItemInfo>& items) = 0;
    /// Plays a reward video for `position`; calls onReward on the main thread if, and only if, the reward
    /// is earned.
    virtual void ShowRewardVideo(std::function<void()> onReward, const std::string& position) = 0;
    /// Whether rewarded offers may be shown now.
    virtual bool RewardOffersAllowed() = 0;
    /// Opens the end-of-level gift page; then runs when the page is done with.
    virtual void OpenEndGift(std::function<void()> then) = 0;
    /// Sends one analytics event.
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace data
