/*
 * Runs the result panel of a timed round. Init wires the buttons and waits for the time-up
 * message; OnTimeUp then shows the panel and fills it from StatsManager, and Revive hides it again
 * by way of a reward video. showing_ is set before the panel starts to appear and cleared only
 * when hiding has completed, so showing() covers both transitions.
 */
#include "modes/timed/target_finding_game_finish_panel.h"

#include "ads/advertisment_manager.h"
#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/reward_text.h"

namespace modes {

// Negative scores are written as 0. A score of 407 yields the tags for 4, 0 and 7 in that order.
std::string ScoreToString(int score) {
    std::string out;
    for (char digit : std::to_string(score < 0 ? 0 : score)) out += rewards::DigitSpriteTag(digit - '0');
    return out;
}

void TargetFindingGameFinishPanel::Init() {
    engine::Runtime& rt = runtime();
    // Each widget reference may be unset; its part of the panel is then left out.
    if (auto* b = backButton.get()) b->OnClick([&rt] { data::TargetFindingGameSetting::BackToHome(rt); }, lifetime());
    if (auto* b = revivalButton.get()) b->OnClick([this] { Revive(); }, lifetime());
    // EventMessage carries many kinds of event, so the filter lets only the time-up one through.
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) { return m.type == framework::EventType::TargetFindingGameTimeUp; })
        .Subscribe(*this, [this] { OnTimeUp(); });
}

void TargetFindingGameFinishPanel::Revive() {
    engine::Runtime& rt = runtime();
    std::weak_ptr<const bool> screen = lifetime().Watch();
    ads::AdvertismentManager::Of(rt).ShowRV(
        ads::RewardVideoRequest{.grant = [] {},
                                .onScreen =
                                    [this, &rt] {
                                        framework::ShowHide(object(), false)
                                            .Subscribe(
                                                *this, [] {},
                                                [this, &rt] {
                                                    // This is the completion callback of the hide, so
                                                    // the round resumes only after the panel has gone
                                                    // and no time runs out beneath it.
                                                    showing_ = false;
                                                    data::StatsManager::Of(rt).OnTargetFindingGameRevival();
                                                });
                                    },
                                .screen = screen},
        kRevivalPosition);
}

void TargetFindingGameFinishPanel::OnTimeUp() {
    engine::Runtime& rt = runtime();
    showing_ = true;
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
    auto& analytics = platform_sdk::GameAnalysisManager::Of(rt);
    analytics.SendEvent(platform_sdk::analytics::AdExposure());
    data::StatsManager& stats = data::StatsManager::Of(rt);
    stats.SetTmpHLItem(0);
    data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).celebrationSound);
    const int best = stats.TargetFindingHighScore();
    const int score = stats.CurrentTargetFindingScore;
    // Equality works as the record test only because the best score is expected to include this
    // round already: a 12 that beats 10 reads back as best 12, while a 9 against 12 leaves the
    // titles hidden.
    const bool record = best == score;
    // Set both ways, since a panel shown again after a revival still has the titles from last
    // time.
    if (auto* t = newTitle1.get()) t->SetActive(record);
    if (auto* t = newTitle2.get()) t->SetActive(record);
    if (auto* t = highScoreText.get()) t->SetText(ScoreToString(best));
    if (auto* t = scoreText.get()) t->SetText(ScoreToString(score));
    analytics.SendEvent(platform_sdk::analytics::TimedOver(score));
}

}  // namespace modes
