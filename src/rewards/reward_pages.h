#pragma once
// What the reward pages need from the rest of the game, per runtime: RewardPages::Of(runtime).
//
//   - The offer gate: whether rewarded offers may be shown now. The advertisement layer owns the real one;
//     until it is connected (SetOfferGate), the rules host's RewardOffersAllowed answers, and without a
//     host the gate is closed.
//   - Reward videos: asked of the rules host (StatsManager::Of(runtime).host()); without a host the video
//     never plays and nothing is granted.
//   - The template library that builds the lines of the items-received page.
//
// RewardPagesHost is the rules host that app/ installs: it shows the items-received page and passes
// everything else on to the host it wraps. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rules/rules_host.h"

namespace engine {
class Runtime;
namespace content {
class TemplateLibrary;
}
}  // namespace engine

namespace rewards {

/// Where the pages ask for their reward videos, and where their grants come from.
inline constexpr const char* kPositionDouble = "double";
inline constexpr const char* kPositionFreeMagnifier = "freemagnifier";
inline constexpr const char* kPositionNextGift = "nextgift";
inline constexpr const char* kPositionStartGift = "startgift";
inline constexpr const char* kGrantAfterTipsGift = "after_tips_gift";
inline constexpr const char* kGrantGameGift = "game_gift";

class RewardPages {
public:
    using OfferGate = std::function<bool()>;

    static RewardPages& Of(engine::Runtime& runtime);

    /// Connects the advertisement layer's offer gate; an empty function goes back to the rules host's.
    void SetOfferGate(OfferGate gate) { gate_ = std::move(gate); }
    /// Whether the watch buttons may show.
    bool OffersOpen() const;

    /// Plays a reward video for `position` through the rules host; onReward runs only when it is earned.
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) const;

    /// The library the items-received page builds its lines from; it must outlive the pages' use of it.
    void SetTemplates(engine::content::TemplateLibrary* templates) { templates_ = templates; }
    engine::content::TemplateLibrary* templates() const { return templates_; }

    explicit RewardPages(engine::Runtime& runtime) : runtime_(runtime) {}

private:
    engine::Runtime& runtime_;
    OfferGate gate_;
    engine::content::TemplateLibrary* templates_ = nullptr;
};

/// The rules host with the reward pages: ShowGetItemPage goes to GetItemPanelScript's Instance (logged and
/// dropped while there is none) and OpenEndGift to GetGameGift's End page; the rest goes to `next`, or,
/// without one, does nothing (no video, offers closed, the end gift's `then` at once).
class RewardPagesHost final : public data::RulesHost {
public:
    RewardPagesHost(engine::Runtime& runtime, std::shared_ptr<data::RulesHost> next)
        : runtime_(runtime), next_(std::move(next)) {}

    void ShowGetItemPage(const std::vector<data::GetItemInfo>& items) override;
    void ShowRewardVideo(std::function<void()> onReward, const std::string& position) override;
    bool RewardOffersAllowed() override;
    void OpenEndGift(std::function<void()> then) override;
    void SendEvent(const std::string& name, const std::vector<data::AnalyticsParam>& params) override;

private:
    engine::Runtime& runtime_;
    std::shared_ptr<data::RulesHost> next_;
};

/// Installs the pages on a runtime: the rules host becomes a RewardPagesHost over `next` (the rest of the
/// game's host, possibly none), and `templates` builds the lines.
void InstallRewardPages(engine::Runtime& runtime, engine::content::TemplateLibrary& templates,
                        std::shared_ptr<data::RulesHost> next);

}  // namespace rewards
