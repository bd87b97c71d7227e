/*
 * Drives the play screens' top bars through a chain of overrides, each calling its base first.
 * Creation arms the key offer, builds the star display and connects the buttons; each update polls
 * the stars and, after the first frame, calls the virtual Watch, through which derived bars poll
 * the hammer count and the won-hammer mark. Counts are read from StatsManager, while level start
 * and finds arrive as broker messages filtered by the bar's own level kind.
 */
#include "modes/common/level_top_panels.h"

#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "modes/common/level_buttons.h"

namespace modes {

namespace {

using framework::EventMessage;
using framework::EventType;

// An unset or dead button yields an empty reference, so callers need no check of their own.
engine::Ref<engine::Object> ObjectOf(const engine::Ref<engine::ui::Button>& button) {
    if (engine::ui::Button* b = button.get()) return engine::Ref<engine::Object>(b->object());
    return {};
}

}  // namespace

// ---- every bar

void LevelTopPanel::OnCreate() {
    engine::Runtime& rt = runtime();
    keyOffer_.emplace(*this, traits_.offerPosition, adEndPos);
    keyOffer_->ShowADPopUp();
    starDisplay_.emplace(*this, stars, ObjectOf(nextButton), nextTip);
    if (engine::ui::Button* back = backButton.get())
        back->OnClick(
            [&rt] {
                // The level is looked up at the click, not at creation, and a click without a
                // current level does nothing.
                if (auto& level = data::LevelTitleInfo::currentLevel(rt)) level->BackToHome();
            },
            lifetime());
    if (engine::ui::Button* next = nextButton.get()) next->OnClick([&rt] { PressNext(rt); }, lifetime());
    const framework::FindingType kind = traits_.fgType;
    // Bars of different kinds can hear the same broker, so a start of another kind must not begin
    // this bar's stars.
    Receive<EventMessage>()
        .Where([kind](const EventMessage& m) { return m.type == EventType::FGStart && m.FGType == kind; })
        .Subscribe(*this, [this, &rt] { starDisplay_->Begin(data::StatsManager::Of(rt).FGStarCount); });
}

void LevelTopPanel::OnUpdate(float) {
    starDisplay_->Poll(data::StatsManager::Of(runtime()).FGStarCount);
    // The first frame sees the whole level scene; the watches begin one frame after it.
    if (frames_ < 1) {
        ++frames_;
        return;
    }
    Watch();
}

// ---- the bars with a lucky egg and hammers

void HammerTopPanel::OnCreate() {
    // The base creates the key offer and star display that the inherited update uses without a
    // check, so this call can't be dropped.
    LevelTopPanel::OnCreate();
    engine::Runtime& rt = runtime();
    counter_.emplace(hammerCountText, hammerAnimCtrl);
    if (engine::ui::Button* egg = luckyEggButton.get()) egg->OnClick([&rt] { PublishLuckyEgg(rt); }, lifetime());
    SlideIn();
}

void HammerTopPanel::SlideIn() {
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    engine::Sequence slide = tweens.MakeSequence(lifetime());
    if (engine::RectTransform* bar = RootRect.get()) {
        // The authored place is read before the bar is moved away, since it is the target of the
        // tween.
        const glm::vec2 authored = bar->anchoredPosition();
        bar->SetAnchoredPosition({authored.x, kBarFromY});
        slide.Insert(0, tweens.MoveAnchored(*bar, authored, kSlideSeconds).SetEase(engine::Ease::OutCubic));
    }
    if (slidesEgg_)
        if (engine::ui::Button* egg = luckyEggButton.get())
            if (auto* rect = egg->object().Get<engine::RectTransform>()) {
                const glm::vec2 authored = rect->anchoredPosition();
                rect->SetAnchoredPosition({kEggFromX, authored.y});
                // Inserted at 0.5, where the bar's move ends. With the delay of 0.5, the bar moves
                // from 0.5 to 1.0 seconds after creation and the egg from 1.0 to 1.5.
                slide.Insert(kSlideSeconds,
                             tweens.MoveAnchored(*rect, authored, kSlideSeconds).SetEase(engine::Ease::OutCubic));
            }
    slide.SetDelay(kSlideDelay);
}

void HammerTopPanel::Watch() {
    counter_->Poll(data::StatsManager::Of(runtime()).GetItemCount(data::ItemType::Hammer));
}

// ---- spot the difference

void DiffGameTopPanelScript::OnCreate() {
    HammerTopPanel::OnCreate();
    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGTargetFind && m.FGType == framework::FindingType::ItemDiff;
        })
        .Subscribe(*this, [this] { keyOffer()->ShowADPopUp(); });
}

void DiffGameTopPanelScript::OnStart() {
    auto& level = data::LevelTitleInfo::currentLevel(runtime());
    // Decided once here; without a current level the bar counts as one without a hammer, and
    // CheckHammerMark then always returns early.
    watchesHammer_ = level && level->isHammerLevel;
    if (engine::Object* icon = hammerIcon.get()) {
        icon->SetActive(watchesHammer_);
        // The mark starts hidden, and the check below shows it at once if the hammer was already
        // won.
        if (icon->childCount() > 0) icon->ChildAt(0).SetActive(false);
    }
    CheckHammerMark();
}

void DiffGameTopPanelScript::Watch() {
    HammerTopPanel::Watch();
    CheckHammerMark();
}

void DiffGameTopPanelScript::CheckHammerMark() {
    if (!watchesHammer_ || markShown_) return;
    engine::Runtime& rt = runtime();
    const auto& info = data::DiffGameLevelInfo::currentLevelInfo(rt);
    if (!info || !data::StatsManager::Of(rt).isDiffGameGetHammer(info->name)) return;
    // Once shown the mark stays; popping it again every frame would keep it at nothing.
    markShown_ = true;
    engine::Object* icon = hammerIcon.get();
    // The flag is already set, so a bar without an icon or mark doesn't search again every frame.
    if (!icon || icon->childCount() == 0) return;
    engine::Object& mark = icon->ChildAt(0);
    // Scale must be read before it is zeroed, or the pop would grow to nothing.
    const glm::vec3 authored = mark.local().scale;
    mark.SetActive(true);
    mark.SetScale(0);
    engine::Tweens::Of(rt).Scale(mark, authored, kMarkPopSeconds).SetEase(engine::Ease::OutBack);
}

void DiffGameTopPanelScript::ShowHammerHint() {
    hintHammerSeq_.Kill();
    engine::RectTransform* hint = hint2Rect.get();
    if (!hint) return;
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    // The shrink runs as a tween outside the sequence, so killing the sequence alone would leave
    // it pulling against the new growth.
    tweens.KillTweensOf(hint->object());
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    // The hint grows until 0.5, stays until 3.5, then the callback shrinks it, gone at about 4
    // seconds.
    seq.Append(tweens.Scale(hint->object(), 1.f, kHintGrowSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kHintStaySeconds)
        .AppendCallback([this] { ShrinkHint(); });
    hintHammerSeq_ = seq;
}

void DiffGameTopPanelScript::HideTipHammerTips() {
    // Stops a pending callback from starting a second shrink later.
    hintHammerSeq_.Kill();
    ShrinkHint();
}

void DiffGameTopPanelScript::ShrinkHint() {
    if (engine::RectTransform* hint = hint2Rect.get())
        engine::Tweens::Of(runtime()).Scale(hint->object(), 0.f, kHintGrowSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace modes
