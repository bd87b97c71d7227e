/*
 * Draws the timed round's display from two shared sources: the item counts, score and clock in
 * StatsManager, and the statics of TargetFindingGameRootScript. The top bar compares the
 * StatsManager values with what it last drew, while its tool buttons spend items or add time
 * there, so the next Watch shows the result of a press. A flashlight suspends the clock, plays its
 * effect, asks the root script for the hint and only then releases the clock. Added time also
 * launches pooled icons that each run their own routine to the clock and pulse it. The bottom bar
 * only reads the root script's statics.
 */
#include "modes/timed/target_finding_game_hud.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/level_data.h"
#include "data/language/language_components.h"
#include "data/language/language_holder.h"
#include "data/rules/stats_manager.h"
#include "data/settings/game_setting.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "modes/timed/target_finding_game_root_script.h"
#include "modes/timed/timed_dialog.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/reward_pages.h"

namespace modes {
namespace {

using data::ItemType;
using data::StatsManager;

// An unset reference is ignored, and a text that already reads as wanted is left alone, so callers
// need not check first.
void SetText(const engine::Ref<engine::text::Text>& text, std::string value) {
    if (auto* t = text.get(); t && t->text != value) t->SetText(std::move(value));
}

// Compares with the button's own active flag, so asking again for the present state does not
// switch the object a second time.
void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (auto* b = button.get(); b && b->object().activeSelf() != shown) b->object().SetActive(shown);
}

}  // namespace

int ClockSeconds(float remainingSeconds) {
    return std::max(0, static_cast<int>(std::ceil(remainingSeconds)));
}

std::string ClockText(float remainingSeconds) {
    const int s = ClockSeconds(remainingSeconds);
    // Minutes are not carried into hours: 3725 seconds read 62:05.
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

// Packs two counts into one number that Watch can compare: 2 free ones give 2048 whatever is held,
// while 0 free and 3 held give 3. Telling them apart by kFreeFactor relies on fewer than 1024
// being held.
int FlashlightValue(int freeFlashlights, int heldFindHints) {
    return freeFlashlights > 0 ? freeFlashlights * TargetFindingGameTopPanelScript::kFreeFactor : heldFindHints;
}

// ---- the volley of clocks

void TargetFindingGameTimerEffect::OnCreate() {
    engine::content::TemplateLibrary* templates = rewards::RewardPages::Of(runtime()).templates();
    // Without a library or an address the pool stays empty, and SpownEffect then returns without
    // launching anything.
    if (!templates || timerTemplate.empty()) return;
    for (int i = 0; i < kPoolSize; ++i) {
        engine::Object& icon = templates->InstantiateUnder(timerTemplate, object());
        icon.SetActive(false);
        // Only instances with a TargetFindingTimerIcon on their root join the ring; others stay
        // inactive under this object.
        if (auto* flying = icon.Get<TargetFindingTimerIcon>()) objPool_.emplace_back(*flying);
    }
}

// Takes icons from the front of the ring and puts each straight back at the end. A volley has at
// most 29 icons, so with all 60 pooled two volleys in a row use different icons, while a third may
// take over icons of the first that are still flying.
void TargetFindingGameTimerEffect::SpownEffect() {
    engine::Object* target = topTimerIcon.get();
    if (!target || objPool_.empty()) return;
    engine::Random& random = runtime().random();
    const int n = random.Range(kVolleyMin, kVolleyMax);
    for (int i = 0; i < n; ++i) {
        engine::Ref<TargetFindingTimerIcon> icon = objPool_.front();
        objPool_.pop_front();
        // Put back before the check below, so a reference whose icon is gone keeps its slot and
        // costs this volley one icon.
        objPool_.push_back(icon);
        TargetFindingTimerIcon* flying = icon.get();
        if (!flying) continue;
        engine::Object& o = flying->object();
        o.SetActive(true);
        // A reused icon may still be flying; its old routine has to end before the icon is moved,
        // or that routine would go on moving it.
        flying->StopMove();
        o.SetWorldPosition({0, 0});
        const float m = random.Range(0.15f, 0.225f);
        glm::vec2 dir(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
        // A vector of almost no length has no usable direction to normalise, so straight up is
        // taken instead.
        if (glm::length(dir) < 1e-4f) dir = {0, 1};
        const glm::vec3 speed = glm::vec3(glm::normalize(dir) * m, 0);
        const float delay = random.Range(0.f, 0.1f);
        // On arrival the icon is only deactivated, not destroyed, because the ring still holds it
        // for a later volley.
        flying->MoveToPosi(*target, speed, delay, [this, icon] {
            Pulse();
            if (auto* f = icon.get()) f->object().SetActive(false);
        });
    }
}

void TargetFindingGameTimerEffect::Pulse() {
    engine::Object* clock = topTimerIcon.get();
    if (!clock) return;
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    tweens.KillTweensOf(*clock);
    clock->SetScale(kRestScale);
    tweens.Scale(*clock, kRestScale, kPulseSeconds).From(kPulseScale).SetEase(engine::Ease::OutElastic);
}

// Stores the launch state that Moving reads on each step. The start position is taken from the
// icon as it stands now, so the caller has to place the icon before this call.
void TargetFindingTimerIcon::MoveToPosi(engine::Object& targetTrans, glm::vec3 startSpeed, float startMoveDelay,
                                        std::function<void()> arriveAction) {
    StopMove();
    target_ = targetTrans;
    startPosi_ = glm::vec3(object().WorldPosition(), 0);
    startSpeed_ = startSpeed;
    // The launch direction seeds the test for having passed the target, so an icon launched
    // exactly away from the target counts as past it on its first step and lands at once.
    startDir_ = lastTargetDir_ = glm::length(startSpeed) > 0 ? glm::normalize(startSpeed) : glm::vec3(0);
    changedSpeed_ = glm::vec3(0);
    delay_ = startMoveDelay;
    arriveAction_ = std::move(arriveAction);
    move_ = Start(Moving());
}

// Ends the flight without running the arrival action, which stays stored until the next MoveToPosi
// replaces it.
void TargetFindingTimerIcon::StopMove() {
    move_.Dispose();
}

bool TargetFindingTimerIcon::moving() const {
    return move_.alive();
}

// Blends the launch velocity into one of equal speed aimed at the target. After 10 steps k is
// 0.25, so a step is three quarters launch and one quarter pursuit; from step 40 it is pure
// pursuit. Direction and distance are taken afresh each frame, so a target that moves is followed.
engine::Routine TargetFindingTimerIcon::Moving() {
    co_await engine::Seconds(delay_);
    float k = 0;
    const float speed = glm::length(startSpeed_);
    while (true) {
        engine::Object* target = target_.get();
        // A target that has gone ends the flight where the icon is, without an arrival.
        if (!target) co_return;
        const glm::vec3 own(object().WorldPosition(), 0);
        const glm::vec3 goal(target->WorldPosition(), 0);
        const glm::vec3 toGoal = goal - own;
        targetDir_ = glm::length(toGoal) > 0 ? glm::normalize(toGoal) : glm::vec3(0);
        const float startDistance = glm::length(goal - startPosi_);
        // Two unit vectors that add up to nearly zero point opposite ways: the last step carried
        // the icon over the target.
        const bool behind = glm::length(lastTargetDir_ + targetDir_) < 0.00001f;
        // A zero start distance is caught before the division. From 10 units away, the icon
        // arrives once 0.5 units or less remain.
        if (behind || startDistance <= 0 || glm::length(toGoal) / startDistance <= kArriveShare) {
            object().SetWorldPosition(glm::vec2(goal));
            if (auto arrive = std::move(arriveAction_)) arrive();
            co_return;
        }
        const float b = std::clamp(k, 0.f, 1.f);
        changedSpeed_ = targetDir_ * speed;
        object().SetWorldPosition(glm::vec2(own + startSpeed_ * (1 - b) + changedSpeed_ * b));
        k += kTurnPerFrame;
        lastTargetDir_ = targetDir_;
        co_await engine::NextFrame();
    }
}

// ---- the top bar

void TargetFindingGameTopPanelScript::OnCreate() {
    engine::Runtime& rt = runtime();
    // Seeded with the present time, so the first Watch leaves the clock text alone and it is first
    // written when the time changes.
    lastRemaining_ = StatsManager::Of(rt).TargetFindingGameRemainTime;
    // Read before a warning can have moved the rect; TimeOverHint returns the clock to this
    // position.
    if (auto* rect = timeCountRect.get()) timeCountRest_ = rect->anchoredPosition();
    if (auto* b = hintButton.get()) b->OnClick([this] { UseFlashlight(); }, lifetime());
    if (auto* b = addhintButton.get()) b->OnClick([this] { OfferFlashlight(); }, lifetime());
    if (auto* b = TimeButton.get()) b->OnClick([this] { UseTimer(); }, lifetime());
    if (auto* b = addTimeButton.get()) b->OnClick([this] { OfferTimer(); }, lifetime());
    if (auto* b = backButton.get()) b->OnClick([this] { BackHome(); }, lifetime());
    if (auto* flag = errorFlagRoot.get()) flag->SetActive(false);
    // Watch comes first so that shownFree_ leaves its -1 start; the explicit refresh after it then
    // sets the buttons once.
    Watch();
    UpdateHelpButtonsState();
    // A wrong tap reaches the bar as a PointerClick that the root script's WrongTap publishes
    // under a reserved sender name; clicks under other names are filtered out.
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick &&
                   m.senderName == TargetFindingGameRootScript::kErrorClickSender;
        })
        .Subscribe(*this, [this] { showErrorFlag(); });
}

void TargetFindingGameTopPanelScript::OnDestroy() {
    // The effect's end never comes once the bar is gone: the clock must not stay held into the next round.
    if (effectPlaying_) StatsManager::Of(runtime()).TargetFindingGameTimerSuspend = false;
}

void TargetFindingGameTopPanelScript::OnUpdate(float) {
    Watch();
}

// The shown values start at -1, which no count from zero up equals, so the first call writes
// score, flashlights and timers.
void TargetFindingGameTopPanelScript::Watch() {
    StatsManager& stats = StatsManager::Of(runtime());
    if (stats.CurrentTargetFindingScore != shownScore_) {
        shownScore_ = stats.CurrentTargetFindingScore;
        SetText(currentScoreText, std::to_string(shownScore_));
    }
    const int flashlight = FlashlightValue(stats.TmpHLItem, stats.GetItemCount(ItemType::FindHint));
    if (flashlight != shownFlashlight_) {
        shownFlashlight_ = flashlight;
        // Below 1024 the value is the held count itself. From there on it is divided back, so 2048
        // gives 2, and goes into the holder's pattern, or stands bare when no holder is set.
        if (flashlight < kFreeFactor) {
            SetText(HeighLightText, fmt::format("X {}", flashlight));
        } else {
            const std::string pattern = mutiHolder ? mutiHolder->holderValue() : std::string("{0}");
            SetText(HeighLightText, data::FormatComposite(pattern, {std::to_string(flashlight / kFreeFactor)}));
        }
    }
    const int timers = stats.GetItemCount(ItemType::Timer);
    if (timers != shownTimers_) {
        shownTimers_ = timers;
        SetText(timeItemCountText, fmt::format("X {}", timers));
    }
    // Refreshes the buttons whoever changed the free count. The first sighting is left out because
    // OnCreate refreshes them itself.
    if (stats.TmpHLItem != shownFree_) {
        const bool first = shownFree_ < 0;
        shownFree_ = stats.TmpHLItem;
        if (!first) UpdateHelpButtonsState();
    }
    if (stats.TargetFindingGameRemainTime != lastRemaining_) {
        lastRemaining_ = stats.TargetFindingGameRemainTime;
        ShowClock(lastRemaining_);
    }
}

void TargetFindingGameTopPanelScript::ShowClock(float remaining) {
    SetText(timeText, ClockText(remaining));
    const int s = ClockSeconds(remaining);
    // isHinted lets the warning fire once per crossing. With hintTime 15, 15.2 seconds show as 16
    // and do nothing, 15.0 fires and 14 stays quiet; adding 30 seconds gives 44, which clears the
    // flag, so the next fall to 15 warns again.
    if (hintTime >= static_cast<float>(s) && !isHinted) {
        isHinted = true;
        TimeOverHint();
    } else if (hintTime < static_cast<float>(s) && isHinted) {
        isHinted = false;
    }
}

// Each tool shows at most one of its two buttons: the use button while there is stock, the video
// offer when there is none and rewarded ads can be shown, otherwise neither. Code that changes
// item counts has to call this, because Watch does so only for a changed free count.
void TargetFindingGameTopPanelScript::UpdateHelpButtonsState() {
    engine::Runtime& rt = runtime();
    StatsManager& stats = StatsManager::Of(rt);
    const bool offers = ads::MyDorrinSDKManager::ShowRewardAdInterface(rt);
    const int timers = stats.GetItemCount(ItemType::Timer);
    const int hints = stats.GetItemCount(ItemType::FindHint);
    Show(TimeButton, timers > 0);
    Show(addTimeButton, offers && timers == 0);
    Show(hintButton, stats.TmpHLItem > 0 || hints > 0);
    Show(addhintButton, offers && stats.TmpHLItem <= 0 && hints == 0);
}

void TargetFindingGameTopPanelScript::UseFlashlight() {
    if (effectPlaying_) return;  // one hint per flashlight: the running effect already leads to one
    engine::Runtime& rt = runtime();
    StatsManager& stats = StatsManager::Of(rt);
    // Free flashlights are spent before held ones; with neither, the press ends here without
    // starting the effect.
    if (stats.TmpHLItem > 0) {
        stats.UseTmpHLItem();
    } else if (stats.GetItemCount(ItemType::FindHint) > 0) {
        stats.UseItem(ItemType::FindHint, kUseFlashlightPosition);
    } else {
        return;
    }
    PlayFlashlightEffect();
    UpdateHelpButtonsState();
}

// Runs show, hide and finish as a chain in which each stage starts from the completion of the one
// before. effectPlaying_ and the clock's suspension are set together here and cleared together in
// finish, so each way out has to go through finish.
void TargetFindingGameTopPanelScript::PlayFlashlightEffect() {
    engine::Runtime& rt = runtime();
    effectPlaying_ = true;
    StatsManager::Of(rt).TargetFindingGameTimerSuspend = true;
    auto finish = [this, &rt] {
        effectPlaying_ = false;
        // The hint is requested while the clock is still held, so its markers are placed before
        // time runs on.
        TargetFindingGameRootScript::ShowHeighLightHint(rt);
        StatsManager::Of(rt).TargetFindingGameTimerSuspend = false;
    };
    engine::Object* effect = heighLightEffect.get();
    // The flashlight is already spent by now, so a bar without an effect object still gives the
    // hint and frees the clock.
    if (!effect) return finish();
    framework::ShowHide(*effect, true)
        .Subscribe(
            *this, [] {},
            [this, finish] {
                engine::Object* e = heighLightEffect.get();
                // The effect object may go away while it is being shown; finishing here keeps the
                // clock from staying held.
                if (!e) return finish();
                framework::ShowHide(*e, false).Subscribe(
                    *this, [] {}, finish);
            });
}

void TargetFindingGameTopPanelScript::OfferFlashlight() {
    engine::Runtime& rt = runtime();
    // The reward comes in two halves. The grant uses only the runtime and adds the item to the
    // stock, so it does not depend on this bar; onScreen uses the bar itself and is therefore
    // passed with a weak watch on its lifetime.
    std::weak_ptr<const bool> screen = lifetime().Watch();
    ShowTimedDialog(
        rt, {.title = data::TextType::CheckTitle_SeeAd,
             .message = data::TextType::CheckMsg_AdGetFreeHeightLight,
             .onOK = [this, &rt, screen] {
                 ads::AdvertismentManager::Of(rt).ShowRV(
                     ads::RewardVideoRequest{
                         .grant =
                             [&rt] {
                                 StatsManager::Of(rt).AddItem(kGetFlashlightPosition, true, {{ItemType::FindHint, 1}});
                             },
                         .onScreen = [this] { UpdateHelpButtonsState(); },
                         .screen = screen},
                     kFreeFlashlightPosition);
             }});
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
}

// Shared by a spent timer and a watched video. The time is added first and does not depend on
// there being an effect to launch.
void TargetFindingGameTopPanelScript::AddTime() {
    StatsManager::Of(runtime()).OnTargetFindingGameAddTime(kAddSeconds);
    if (auto* effect = timerEffect.get()) effect->SpownEffect();
}

void TargetFindingGameTopPanelScript::UseTimer() {
    StatsManager& stats = StatsManager::Of(runtime());
    // The stock is checked again at the press, so no time is added unless a timer can be spent for
    // it.
    if (stats.GetItemCount(ItemType::Timer) <= 0) return;
    stats.UseItem(ItemType::Timer, kUseTimerPosition);
    AddTime();
    UpdateHelpButtonsState();
}

// Works like OfferFlashlight with the halves swapped: the grant is empty and the time is added on
// screen. No item enters the stock, so the buttons need no refresh.
void TargetFindingGameTopPanelScript::OfferTimer() {
    engine::Runtime& rt = runtime();
    std::weak_ptr<const bool> screen = lifetime().Watch();
    ShowTimedDialog(
        rt, {.title = data::TextType::CheckTitle_SeeAd,
             .message = data::TextType::CheckMsg_AdAddTime,
             .onOK = [this, &rt, screen] {
                 // The time belongs to this round: without the bar there is no round to add to.
                 ads::AdvertismentManager::Of(rt).ShowRV(
                     ads::RewardVideoRequest{.grant = [] {}, .onScreen = [this] { AddTime(); }, .screen = screen},
                     kFreeTimerPosition);
             }});
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
}

void TargetFindingGameTopPanelScript::BackHome() {
    data::TargetFindingGameSetting::BackToHome(runtime());
}

// Gives three separate cues, each skipped when its reference is unset: the clock shakes, the tips
// pop up and the mask fades in and out.
void TargetFindingGameTopPanelScript::TimeOverHint() {
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    if (engine::RectTransform* rect = timeCountRect.get()) {
        // A warning cut short leaves the clock shifted or tilted, so it is killed and the pose
        // reset before the new sequence is built.
        if (warning_.valid()) warning_.Kill();
        engine::Object& o = rect->object();
        o.SetRotation(0);
        rect->SetAnchoredPosition(timeCountRest_);
        warning_ = tweens.MakeSequence(lifetime());
        // Each pass begins and ends at the rest position with no rotation, so the loops join
        // without a jump.
        warning_
            .Append(tweens.MoveAnchored(*rect, timeCountRest_ + glm::vec2(0, 12), 0.1f).SetEase(engine::Ease::OutSine))
            .Append(tweens.Rotate(o, -12, 0.1f).SetEase(engine::Ease::Linear))
            .Append(tweens.Rotate(o, 12, 0.2f).SetEase(engine::Ease::Linear).SetLoops(4, engine::LoopType::Yoyo))
            .Append(tweens.Rotate(o, 0, 0.1f).SetEase(engine::Ease::Linear))
            .Append(tweens.MoveAnchored(*rect, timeCountRest_, 0.1f).SetEase(engine::Ease::InSine));
        warning_.SetLoops(4);
    }
    if (engine::RectTransform* tips = tipsRect.get()) {
        engine::Object& o = tips->object();
        tweens.KillTweensOf(o);
        o.SetActive(true);
        auto seq = tweens.MakeSequence(lifetime());
        // The tips grow to half scale, stand for 3 seconds and are then shrunk by HideHintTips,
        // about 4 seconds in all.
        seq.Append(tweens.Scale(o, 0.5f, 0.5f).From(0.f).SetEase(engine::Ease::OutBack))
            .AppendInterval(3)
            .AppendCallback([this] { HideHintTips(); });
    }
    if (engine::ui::Image* mask = timeUpMask.get()) {
        tweens.KillTweensOf(mask->object());
        tweens.Fade(*mask, 0.8f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(6, engine::LoopType::Yoyo);
    }
}

void TargetFindingGameTopPanelScript::HideHintTips() {
    if (engine::RectTransform* tips = tipsRect.get())
        engine::Tweens::Of(runtime()).Scale(tips->object(), 0.f, 0.5f).SetEase(engine::Ease::InBack);
}

// Reads the same setting as the root script's tap lock, so flag and lock last equally long;
// without settings the time is 0. The draining circle hides the flag when it completes, or a
// delayed call does when there is no circle.
void TargetFindingGameTopPanelScript::showErrorFlag() {
    engine::Object* flag = errorFlagRoot.get();
    if (!flag) return;
    flag->SetActive(true);
    auto settings = data::GameSetting::Main(runtime());
    const float seconds = settings ? settings->TargetFindingGameErrorSuspendTime : 0;
    engine::Ref<engine::Object> ref(*flag);
    if (engine::ui::Image* circle = errorCircle.get()) {
        engine::Tweens& tweens = engine::Tweens::Of(runtime());
        // After a second wrong tap, the completion of the earlier drain would hide the flag in the
        // middle of the new countdown.
        tweens.KillTweensOf(circle->object());
        circle->fillAmount = 1;
        tweens.Fill(*circle, 0, seconds).SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (auto* f = ref.get()) f->SetActive(false);
        });
    } else {
        engine::Tweens::Of(runtime()).DelayedCall(
            seconds,
            [ref] {
                if (auto* f = ref.get()) f->SetActive(false);
            },
            lifetime());
    }
}

// ---- the bottom bar

void TargetFindingGameBottomPanelScript::OnStart() {
    // Fills the bar at once instead of leaving it blank until the first update.
    OnUpdate(0);
}

void TargetFindingGameBottomPanelScript::OnUpdate(float) {
    engine::Runtime& rt = runtime();
    const auto& s = TargetFindingGameRootScript::Of(rt);
    const std::string tag = s.CurrentTagLanguageHolder ? s.CurrentTagLanguageHolder->holderValue(rt) : std::string();
    // The odd starting key forces one write even when the tag text is empty; after that, a change
    // of the holder's text alone decides.
    if (tag != shownTagText_ || shownTagKey_ == "\x01") {
        shownTagKey_ = s.CurrentTag;
        shownTagText_ = tag;
        if (auto* t = tagText.get()) t->SetText(tag);
    }
    // The count is written once it has held still for a frame, so a find that completes a group and
    // opens the next does not flash the intermediate count.
    if (s.CurrentTagFoundCount != pendingFound_ || s.CurrentTagTargetCount != pendingTarget_) {
        pendingFound_ = s.CurrentTagFoundCount;
        pendingTarget_ = s.CurrentTagTargetCount;
        pending_ = true;
        // A change seen in one frame returns here and is written in the next if the values still
        // match; another change restarts the wait. found_ is -1 until the first write, so the
        // first count goes straight through.
        if (found_ >= 0) return;
    }
    if (!pending_) return;
    pending_ = false;
    found_ = pendingFound_;
    target_ = pendingTarget_;
    if (auto* t = numberText.get()) t->SetText(fmt::format("{}/{}", found_, target_));
}

}  // namespace modes

namespace modes {

void TargetFindingMarkerLife::OnCreate() {
    engine::Object& self = object();
    // The call is tied to this component's lifetime, so it does not reach a marker that was
    // destroyed earlier. The delay is read once, here.
    engine::Tweens::Of(runtime()).DelayedCall(
        seconds, [&self] { self.Destroy(); }, lifetime());
}

}  // namespace modes
