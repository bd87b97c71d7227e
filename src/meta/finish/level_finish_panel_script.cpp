/*
 * Runs the end of a level: a completion message either detours through the egg game or shows the
 * panel, and the show enables the component, which starts the celebration routine. The routine
 * saves the level's experience first and then plays back stars and level-ups, so the screen lags
 * behind the save. The updateFinish flag joins the routine to the buttons, which ignore clicks
 * until its last line. What opened the panel is kept in leftWay_, from Open until the left button
 * reads it or the panel is disabled.
 */
#include "meta/finish/level_finish_panel_script.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/animation/activation_animation.h"
#include "framework/commands/command_handler.h"
#include "modes/common/level_buttons.h"
#include "rewards/get_more_key.h"

namespace meta {

namespace {

using framework::EventMessage;
using framework::EventType;

// Null for a level outside the title list, so callers must cope with a missing title: with 5
// titles, only levels 0 to 4 have one. The result points into the catalogue's own list.
const data::PlayerTitle* TitleOf(engine::Runtime& rt, int level) {
    const auto& titles = data::CatalogueSettings::Of(rt).playerTitles;
    if (level < 0 || static_cast<std::size_t>(level) >= titles.size()) return nullptr;
    return &titles[static_cast<std::size_t>(level)];
}

}  // namespace

void LevelFinishPanelScript::Init() {
    isShowHammer = false;
    Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::FGComplete; })
        .Subscribe(*this, [this](const EventMessage& m) { OnComplete(m); });
    if (engine::ui::Button* right = rightButton.get()) right->OnClick([this] { OnRight(); }, lifetime());
    if (engine::ui::Button* left = leftButton.get()) left->OnClick([this] { OnLeft(); }, lifetime());
}

void LevelFinishPanelScript::OnComplete(const EventMessage& message) {
    engine::Runtime& rt = runtime();
    const auto& level = data::LevelTitleInfo::currentLevel(rt);
    // One completion can pass here twice. The first time the flag is false and a hammer level
    // diverts it; when it comes back the flag is true and it falls through to Open, even with
    // three hammers still in hand.
    if (level && level->isHammerLevel && !isShowHammer &&
        data::StatsManager::Of(rt).GetItemCount(data::ItemType::Hammer) >= kEggGameHammers) {
        EventMessage click;
        click.type = EventType::PointerClick;
        click.senderName = modes::kLuckyEggSender;
        // The click carries a copy of the whole completion, so its senderName, which decides the
        // left button's way, is still there when it comes back.
        click.passingObject = framework::AnyObject(std::make_shared<EventMessage>(message));
        // Set before publishing: if the completion were handed back during Publish itself, a flag
        // still false would divert it again.
        isShowHammer = true;
        Publish(click);
        return;
    }
    Open(message.senderName == modes::kNextButtonSender ? LeftWay::BackIntoLevel : LeftWay::Home);
    // Cleared so that a later completion can go through the egg game again.
    isShowHammer = false;
}

void LevelFinishPanelScript::Open(LeftWay way) {
    leftWay_ = way;
    if (engine::text::Text* caption = leftText.get())
        caption->SetText((way == LeftWay::BackIntoLevel ? continueCaption : homeCaption).holderValue(runtime()));
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
}

void LevelFinishPanelScript::OnLeft() {
    if (!updateFinish) return;
    switch (leftWay_) {
        case LeftWay::BackIntoLevel: {
            // Dropped while queue 0 is busy, so a scripted sequence is never cut short by the panel.
            framework::CommandHandler::Of(runtime()).ExecuteCommand(
                framework::ShowHide(object(), false), framework::CommandHandler::ExecuteType::NotExecuteWhenActionExist,
                "", kHideQueue);
            break;
        }
        case LeftWay::Home:
            if (auto& level = data::LevelTitleInfo::currentLevel(runtime())) level->BackToHome();
            break;
        case LeftWay::None:
            break;
    }
}

void LevelFinishPanelScript::OnRight() {
    if (!updateFinish) return;
    if (auto& level = data::LevelTitleInfo::currentLevel(runtime())) level->EnterNextLevel();
}

void LevelFinishPanelScript::OnEnable() {
    celebration_ = Start(Celebrate());
}

void LevelFinishPanelScript::OnDisable() {
    // Ends a celebration still running, so that a reopened panel never has two routines driving
    // the same stars and bar.
    celebration_.Dispose();
    // Back in the level, the left button has no way to go until the panel opens again.
    leftWay_ = LeftWay::None;
}

// Takes the 0-based level, so level 0 reads "Lv.1". A level without a title empties the name and
// drops the icon override, so nothing stays from the level shown before.
void LevelFinishPanelScript::ShowTitle(int level) {
    const data::PlayerTitle* title = TitleOf(runtime(), level);
    if (engine::text::Text* t = titleText.get()) t->SetText(title ? title->titles.holderValue(runtime()) : "");
    if (engine::ui::Image* image = titleImage.get()) image->overrideSprite = title ? title->titleSprite : nullptr;
    if (engine::text::Text* t = levelText.get()) t->SetText(fmt::format("Lv.{}", level + 1));
}

void LevelFinishPanelScript::SetBar(float value) {
    if (engine::ui::Slider* s = slider.get()) s->SetValue(value, false);
}

void LevelFinishPanelScript::OpenLevelUpPage(int level) {
    rewards::GetMoreKey* page = rewards::GetMoreKey::Instance(runtime());
    // With no page nothing is granted or marked, so this level's reward still counts as not taken.
    if (!page) return;
    // The callbacks hold the runtime and the level, not the panel, so they do not depend on the
    // panel still being there when the page calls them.
    engine::Runtime* rt = &runtime();
    page->SetPage(2, 1, 1, 1, 1);
    page->OpenPage(
        {},
        [rt] {
            data::StatsManager::Of(*rt).AddItem(kLevelUpGrant, true, {{data::ItemType::Key, 1}});
        },
        true,
        [rt, level] {
            data::StatsManager& stats = data::StatsManager::Of(*rt);
            if (!stats.IsGotLevelUpItem(level)) stats.SetLevelUpItem(level, true);
        });
}

engine::Routine LevelFinishPanelScript::Celebrate() {
    engine::Runtime& rt = runtime();
    data::StatsManager& stats = data::StatsManager::Of(rt);
    engine::Tweens& tweens = engine::Tweens::Of(rt);
    data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).celebrationSound);
    if (auto& level = data::LevelTitleInfo::currentLevel(rt)) level->AnalysicLevelFinish();
    updateFinish = false;

    // Title and bar are read before TakeLevelUps moves the experience, so the playback starts from
    // where the player stood before this level.
    ShowTitle(stats.CurrentPlayerLevel());
    SetBar(stats.CurrentLevelProgress());
    for (const auto& star : stars)
        if (engine::RectTransform* s = star.get()) s->object().SetScale(0);
    // What the level earned is saved now; the rest of this routine only shows it.
    const std::vector<LevelUp> ups = TakeLevelUps(stats);
    // Read after the level-ups, this is where the bar must end. Starting at 0.7 with one level
    // gained and 0.2 left over, the bar fills to 1, restarts at 0 and settles at 0.2.
    const float settled = stats.CurrentLevelProgress();

    co_await engine::Seconds(kStarsDelay);
    // Capped by the star images, so a higher count cannot index past the list.
    const int earned = std::min(stats.FGStarCount, static_cast<int>(stars.size()));
    // Three stars start 0, 0.3 and 0.6 seconds after the delay and take 0.5 each, so neighbours
    // overlap. Nothing waits for them: the bar starts moving meanwhile.
    for (int i = 0; i < earned; ++i)
        if (engine::RectTransform* s = stars[static_cast<std::size_t>(i)].get())
            tweens.Scale(s->object(), 1.f, kStarPopSeconds)
                .SetDelay(static_cast<float>(i) * kStarStagger)
                .SetEase(engine::Ease::OutBack);
    if (stats.FGStarCount >= 3)
        for (const auto& confetti : PaperParticles)
            if (engine::ParticleSystem* p = confetti.get()) p->Play();

    engine::ui::Slider* bar = slider.get();
    auto barValue = [this] { return slider ? slider->value() : 0.f; };
    auto setBar = [this](float v) { SetBar(v); };
    for (const LevelUp& up : ups) {
        engine::Tween fill = tweens.Float(barValue, setBar, 1.f, kFillSeconds, lifetime());
        // Copied because the callbacks belong to tweens bound to the panel's lifetime, while `ups`
        // lives only as long as the routine.
        const int level = up.level;
        fill.OnComplete([this, level, &tweens] {
            OpenLevelUpPage(level);
            engine::ui::Image* image = titleImage.get();
            if (!image) {
                ShowTitle(level);
                SetBar(0);
                return;
            }
            // Name, icon and bar change between the two fades, while the icon is invisible.
            tweens.Fade(*image, 0.f, kTitleFadeSeconds).OnComplete([this, level, &tweens] {
                ShowTitle(level);
                SetBar(0);
                if (engine::ui::Image* shown = titleImage.get()) tweens.Fade(*shown, 1.f, kTitleFadeSeconds);
            });
        });
        // Fill 0.4, fade out 0.2 and fade in 0.2 make 0.8 seconds, so this wait of 1 covers a
        // whole level-up. Were it shorter than 0.6, the reset to 0 would land in the next level's
        // fill.
        co_await engine::Seconds(kLevelUpSeconds);
    }
    // Measured from where the slider stands now: going from 0.3 to 0.8 takes 0.5 seconds, and a
    // bar already in place skips the run.
    const float settle = SettleSeconds(barValue(), settled);
    // At one bar a second the bar moves at an even pace, so no ease.
    if (bar && settle > 0) {
        engine::Tween run = tweens.Float(barValue, setBar, settled, settle, lifetime());
        run.SetEase(engine::Ease::Linear);
        co_await run;
    }
    SetBar(settled);
    updateFinish = true;
}

}  // namespace meta
