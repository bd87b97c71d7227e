/*
 * Runs a prize wheel from opening to payout. The prize is settled when the spin starts: a draw
 * picks the row, the row gives the landing angle, and a routine turns the wheel there, waits, then
 * grants what was stored. Two flags follow a spin paid for with a video: rewardFlag from the video
 * until the spin starts, paidByVideo_ from then until the payout. Closing reads both, and
 * disabling the panel stops the routine and clears them.
 */
#include "meta/shop/lucky_turntable_panel_script.h"

#include <cmath>
#include <random>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "meta/shop/panel_dialog.h"
#include "meta/shop/panel_header.h"
#include "meta/shop/turntable_prize.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace meta {

namespace {

void SetShown(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
engine::Object* ObjectOf(const engine::Ref<engine::ui::Button>& b) {
    return b ? &b->object() : nullptr;
}

}  // namespace

void LuckyTurntablePanelScript::Init() {
    anim =
        engine::Ref<framework::ActivationAnimationWithTween>(object().Get<framework::ActivationAnimationWithTween>());
    if (btnStartRotate) btnStartRotate->OnClick([this] { OnSpin(); }, lifetime());
    if (btnRV) btnRV->OnClick([this] { OnVideo(); }, lifetime());
    if (btnClose) btnClose->OnClick([this] { OnClose(); }, lifetime());
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenMessage;
        })
        .Subscribe(*this, [this](const framework::EventMessage&) { Open(); });
}

void LuckyTurntablePanelScript::Open() {
    engine::Ref<LuckyTurntablePanelScript> self(this);
    // The header waits for the second callback, which runs once the panel has opened. The callback
    // holds a Ref rather than a raw pointer and checks it, because the panel may be gone by then.
    framework::ShowHide(object(), true)
        .Subscribe(
            *this, [] {},
            [self] {
                if (auto* panel = self.get()) PlayHeader(panel->headerAnim.get());
            });
    UpdateBtnStatus();
    rewardFlag = false;
    data::StatsManager::Of(runtime()).ReCountTurntableHintTime();
}

void LuckyTurntablePanelScript::UpdateBtnStatus() {
    engine::Runtime& rt = runtime();
    const bool free = data::StatsManager::Of(rt).CanTurntable();
    SetShown(ObjectOf(btnStartRotate), free);
    SetShown(ObjectOf(btnRV), !free);
    // With a free spin the video button is hidden, so its mark is left as it was.
    if (!free) SetShown(ADIcon.get(), ads::MyDorrinSDKManager::ShowRewardAdInterface(rt));
}

// Sets the buttons directly, because UpdateBtnStatus looks at the free spin alone and takes no
// account of rewardFlag.
void LuckyTurntablePanelScript::UnlockTurntable() {
    SetShown(ObjectOf(btnRV), false);
    SetShown(ObjectOf(btnStartRotate), true);
    rewardFlag = true;
}

float LuckyTurntablePanelScript::RandomAngleWithPadding(float startAngle, float endAngle) {
    // With the default padding of 5, a segment from 60 to 120 gives angles from 65 to 115, so the
    // wheel does not stop on a border between two prizes.
    return PaddedAngle(startAngle, endAngle, angleEdgePadding, runtime().random().Value());
}

void LuckyTurntablePanelScript::OnSpin() {
    // A click during a spin or its settling time is ignored; otherwise it would draw again and
    // replace the pending prize.
    if (spinning()) return;
    // Both ends of the draw are possible: 100 lands on the last row like 99.5 does.
    std::uniform_real_distribution<float> draw(0, std::nextafter(100.f, 101.f));
    // The video mark moves from rewardFlag to paidByVideo_ here, so OnClose still asks while the
    // wheel turns, and rewardFlag is free for the next video.
    paidByVideo_ = rewardFlag;
    RotateTurntable(draw(runtime().random().engine()));
    rewardFlag = false;
}

void LuckyTurntablePanelScript::RotateTurntable(float itemValue) {
    SetShown(ObjectOf(btnStartRotate), false);
    const int turns = runtime().random().Range(kMinSpinTurns, kMaxSpinTurns + 1);
    const TurntablePrize& prize = TurntablePrizeFor(itemValue);
    const float landing = RandomAngleWithPadding(prize.segmentStart, prize.segmentEnd);
    // Rotate reads these members when it pays out, so they must be set before it starts and left
    // alone until it ends.
    rewardtype = prize.type;
    rewardCount = prize.count;
    totalAngle = TotalTurn(landing, turns);
    // RotateTurntable can be called without OnSpin's guard. Ending a running spin first keeps two
    // routines from turning the same wheel and both paying.
    turntableCor.Dispose();
    turntableCor = Start(Rotate());
}

// t is the share of the spin's time, from 0 to 1, and rotateSpeed is a duration: at 15 seconds, a
// frame of 0.03 s adds 0.002, so the turn takes about 500 frames. The eased share times totalAngle
// is negated to turn clockwise; a share of 0.5 of 1800 degrees gives -900.
engine::Routine LuckyTurntablePanelScript::Rotate() {
    engine::Object* wheel = turnFrontRectTrans ? &turnFrontRectTrans->object() : nullptr;
    float t = 0;
    while (t < 1) {
        if (wheel) wheel->SetRotation(-engine::EaseValue(speedCurve, t) * totalAngle);
        co_await engine::NextFrame();
        t += runtime().time().dt / rotateSpeed;
    }
    // The loop ends without drawing t at 1 or beyond, so this puts the wheel exactly on its
    // landing angle.
    if (wheel) wheel->SetRotation(-totalAngle);
    co_await engine::Seconds(kSettleSeconds);
    auto& stats = data::StatsManager::Of(runtime());
    paidByVideo_ = false;
    // A row of type Null is a prize of nothing: no grant is made, but the spin time is still
    // recounted below.
    if (rewardtype != data::ItemType::Null) stats.AddItem(kGrantPosition, true, {{rewardtype, rewardCount}});
    // Recounted before UpdateBtnStatus, which asks CanTurntable and so shows the buttons as they
    // stand after this spin.
    stats.ReCountTurntableTime();
    UpdateBtnStatus();
}

void LuckyTurntablePanelScript::OnVideo() {
    engine::Runtime& rt = runtime();
    if (!ads::MyDorrinSDKManager::ShowRewardAdInterface(rt)) {
        ShowTableDialog(
            rt, {.title = data::TextType::CheckTitle_SmallTips, .message = data::TextType::CheckMsg_NoEnoughRotate});
        return;
    }
    engine::Ref<LuckyTurntablePanelScript> self(this);
    ShowTableDialog(rt, {.title = data::TextType::CheckTitle_SeeAd,
                         .message = data::TextType::CheckMsg_AdFreeTurntable,
                         .onOK = [self, &rt] {
                             ads::AdvertismentManager::Of(rt).ShowRV(
                                 [self] {
                                     if (auto* panel = self.get()) {
                                         panel->UnlockTurntable();
                                         data::StatsManager::Of(panel->runtime()).ReCountTurntableTime();
                                     }
                                 },
                                 kVideoPosition);
                         }});
    // Sent when the offer is made, whether or not the player goes on to watch the video.
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
}

void LuckyTurntablePanelScript::OnClose() {
    // A spin the player paid for with a video is theirs until it has paid out: leaving loses it, so ask.
    if (!rewardFlag && !(spinning() && paidByVideo_)) {
        Hide();
        return;
    }
    engine::Ref<LuckyTurntablePanelScript> self(this);
    // Cancel has a text but no action, so it leaves the panel as it is. The wheel keeps turning
    // behind the question and may pay out before the answer.
    ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_Warning,
                                .message = data::TextType::CheckMsg_TurntableLossChance,
                                .cancel = data::TextType::CheckCancel,
                                .onOK = [self] {
                                    if (auto* panel = self.get()) panel->Hide();
                                }});
}

void LuckyTurntablePanelScript::Hide() {
    engine::Ref<LuckyTurntablePanelScript> self(this);
    // The header is rewound in the completion callback, so it does not jump back while the panel
    // is still closing.
    framework::ShowHide(object(), false)
        .Subscribe(
            *this, [] {},
            [self] {
                if (auto* panel = self.get()) panel->AnimReset();
            });
}

// The clean-up sits here and not in Hide, so it also covers the panel being switched off in some
// other way.
void LuckyTurntablePanelScript::OnDisable() {
    // A spin cut short pays nothing and keeps the spin time as it was.
    turntableCor.Dispose();
    paidByVideo_ = false;
    rewardFlag = false;
}

void LuckyTurntablePanelScript::AnimReset() {
    RewindHeader(headerAnim.get());
}

}  // namespace meta
