/*
 * Links the reward pages with the game rules in both directions. Pages ask through RewardPages,
 * which looks up the current rules host on each request, while the rules reach the pages through
 * RewardPagesHost, which passes on what it does not show itself. InstallRewardPages sets up both,
 * so a page's video request goes through the wrapper to the wrapped host.
 */
#include "rewards/reward_pages.h"

#include "rewards/get_game_gift.h"

#include "data/rules/stats_manager.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "rewards/get_item_panel_script.h"

namespace rewards {

namespace {
// RewardPages cannot be made without its runtime, so the slot holds a pointer that the first call
// of Of fills.
struct RewardPagesSlot {
    std::unique_ptr<RewardPages> pages;
};
}  // namespace

RewardPages& RewardPages::Of(engine::Runtime& runtime) {
    auto& slot = runtime.Slot<RewardPagesSlot>();
    if (!slot.pages) slot.pages = std::make_unique<RewardPages>(runtime);
    return *slot.pages;
}

bool RewardPages::OffersOpen() const {
    // A connected gate decides alone, even when it answers no; the host is asked only without one.
    if (gate_) return gate_();
    data::RulesHost* host = data::StatsManager::Of(runtime_).host();
    return host && host->RewardOffersAllowed();
}

void RewardPages::ShowRewardVideo(std::function<void()> onReward, const std::string& position) const {
    data::RulesHost* host = data::StatsManager::Of(runtime_).host();
    if (!host) {
        engine::log::Warn("激励视频不可用: {} (no rules host is connected)", position);
        return;
    }
    host->ShowRewardVideo(std::move(onReward), position);
}

void RewardPagesHost::ShowGetItemPage(const std::vector<data::GetItemInfo>& items) {
    GetItemPanelScript* page = GetItemPanelScript::Instance(runtime_);
    if (!page) {
        engine::log::Warn("获得物品页面不存在，{} 行奖励未显示", items.size());
        return;
    }
    page->ShowGetItemPage(items);
}

void RewardPagesHost::ShowRewardVideo(std::function<void()> onReward, const std::string& position) {
    if (next_) next_->ShowRewardVideo(std::move(onReward), position);
}

bool RewardPagesHost::RewardOffersAllowed() {
    return next_ && next_->RewardOffersAllowed();
}

void RewardPagesHost::OpenEndGift(std::function<void()> then) {
    // The end gift is this floor's own page; `then` runs once the page has closed.
    if (GetGameGift* page = GetGameGift::Instance(runtime_)) {
        page->OpenPage(GameGiftPageType::End, std::move(then));
    } else if (next_) {
        next_->OpenEndGift(std::move(then));
    } else if (then) {
        // With neither a page nor a wrapped host there is nothing to wait for, so the caller's
        // next step runs before this returns.
        then();
    }
}

void RewardPagesHost::SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) {
    if (next_) next_->SendEvent(name, params);
}

void InstallRewardPages(engine::Runtime& runtime, engine::content::TemplateLibrary& templates,
                        std::shared_ptr<data::RulesHost> next) {
    RewardPages::Of(runtime).SetTemplates(&templates);
    data::StatsManager::Of(runtime).SetHost(std::make_shared<RewardPagesHost>(runtime, std::move(next)));
}

}  // namespace rewards
