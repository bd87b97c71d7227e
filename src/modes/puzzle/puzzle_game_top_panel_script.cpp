/*
 * Keeps the puzzle bar in step with the star count held by StatsManager. FGStart sets the stars
 * already earned without animation and switches on a per-frame watch; from then on a changed count
 * pops in the new stars and updates the next button and its tip. The next button leads to
 * FGComplete, either directly or by way of the gift page.
 */
#include "modes/puzzle/puzzle_game_top_panel_script.h"

#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/streams/stream.h"
#include "engine/ui/button.h"
#include "framework/messages/event_message.h"
#include "rewards/get_game_gift.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;

void PuzzleGameTopPanelScript::OnCreate() {
    // An empty slot still adds an entry, so both lists share one index. The scales are read here
    // because a pop later sets a star's scale to zero.
    for (const auto& s : stars) authoredScales_.push_back(s ? s->local().scale : glm::vec3(1));
    if (auto* back = backButton.get())
        back->OnClick(
            [this] {
                if (auto& level = data::LevelTitleInfo::currentLevel(runtime())) level->BackToHome();
            },
            lifetime());
    if (auto* next = nextButton.get()) next->OnClick([this] { OnNext(); }, lifetime());
    Receive<EventMessage>()
        .Where(
            [](const EventMessage& m) { return m.type == EventType::FGStart && m.FGType == FindingType::PuzzleItem; })
        .Subscribe(*this, [this](const EventMessage&) { StartStars(); });
}

void PuzzleGameTopPanelScript::StartStars() {
    const int count = data::StatsManager::Of(runtime()).FGStarCount;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].get()) star->SetActive(static_cast<int>(i) < count);
    if (auto* tip = nextTip.get()) tip->SetActive(false);
    watching_ = true;
    // No real count equals -1, so the next update always calls OnStarCount. That sets the next
    // button even when the count is 0.
    shownCount_ = -1;
}

void PuzzleGameTopPanelScript::OnUpdate(float) {
    if (!watching_) return;
    const int count = data::StatsManager::Of(runtime()).FGStarCount;
    if (count != shownCount_) {
        shownCount_ = count;
        OnStarCount(count);
    }
}

void PuzzleGameTopPanelScript::OnStarCount(int c) {
    for (std::size_t i = 0; i < stars.size() && static_cast<int>(i) < c; ++i) {
        engine::Object* star = stars[i].get();
        // Stars already up are skipped, so a count going from 1 to 2 animates only the second
        // star.
        if (!star || star->activeSelf()) continue;
        star->SetActive(true);
        star->SetScale(0.f);
        engine::Tweens::Of(runtime()).Scale(*star, authoredScales_[i], kStarPopSeconds).SetEase(engine::Ease::OutBack);
    }
    if (auto* next = nextButton.get()) next->object().SetActive(c > 0);
    if (c == 1 || c == 2) {
        if (auto* tip = nextTip.get()) {
            tip->SetActive(true);
            // A second star soon after the first restarts the tip's time; the older timer would
            // otherwise hide it early.
            if (tipHide_.valid()) tipHide_.Kill();
            engine::Ref<engine::Object> ref(tip);
            tipHide_ = engine::Tweens::Of(runtime()).DelayedCall(
                kNextTipSeconds,
                [ref] {
                    if (auto* t = ref.get()) t->SetActive(false);
                },
                lifetime());
        }
    }
}

void PuzzleGameTopPanelScript::OnNext() {
    auto* gift = rewards::GetGameGift::Instance(runtime());
    if (gift && ads::MyDorrinSDKManager::ShowRewardAdInterface(runtime())) {
        // The page may outlive this bar, so the callback holds a Ref and does nothing once the bar
        // is gone.
        engine::Ref<PuzzleGameTopPanelScript> self(this);
        gift->OpenPage(rewards::GameGiftPageType::End, [self] {
            if (auto* bar = self.get()) bar->PublishComplete();
        });
        return;
    }
    PublishComplete();
}

void PuzzleGameTopPanelScript::PublishComplete() {
    EventMessage m;
    m.type = EventType::FGComplete;
    m.FGType = FindingType::NormalItem;
    m.senderName = kNextButtonSender;
    Publish(m);
}

}  // namespace modes
