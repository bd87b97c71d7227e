/*
 * Init chooses which sign-in buttons to show, then either opens the panel on the next frame or
 * passes on to the other modes' tutorials. A sign-in goes through StatsManager, whose callback
 * repaints all days from the stored count and animates the newest one. Whether the panel has been
 * shown is kept in a runtime slot rather than in the component, so a panel created later in the
 * same run sees it too. Day slots count from 0, while the sign-in count is also the index of the
 * next slot to sign.
 */
#include "meta/sign_in/sign_up_panel_script.h"

#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/streams/scheduler.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace meta {

namespace {

struct SignInRun {
    bool shown = false;
};

// Accepts null, and leaves an object alone when it already has the wanted state.
void Show(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
engine::Object* ObjectOf(const engine::Ref<engine::ui::Button>& b) {
    return b ? &b->object() : nullptr;
}

}  // namespace

void TutorialStarter::Connect(engine::Runtime& runtime, Start start) {
    runtime.Slot<TutorialStarter>().start = std::move(start);
}

void TutorialStarter::StartTutorial(engine::Runtime& runtime, data::TutorialType type) {
    // With nothing connected the function is empty, and calling it would throw, hence the test.
    if (auto& start = runtime.Slot<TutorialStarter>().start) start(type);
}

bool SignUpPanelScript::shown(engine::Runtime& runtime) {
    return runtime.Slot<SignInRun>().shown;
}

void SignUpPanelScript::SetShown(engine::Runtime& runtime, bool shown) {
    runtime.Slot<SignInRun>().shown = shown;
}

// Entries are null for buttons that content left unset, so callers test each one.
std::vector<engine::ui::Button*> SignUpPanelScript::SignButtons() const {
    return {btnSignUpRv.get(), btnSignUpFree.get(), btnSignUp.get()};
}

void SignUpPanelScript::Init() {
    engine::Runtime& rt = runtime();
    auto& stats = data::StatsManager::Of(rt);
    engine::log::Info("SignInit");
    anim =
        engine::Ref<framework::ActivationAnimationWithTween>(object().Get<framework::ActivationAnimationWithTween>());
    Show(ObjectOf(btnSignUp), false);

    const bool offers = ads::MyDorrinSDKManager::ShowRewardAdInterface(rt);
    const bool due = stats.CanSignUp();
    if (offers)
        for (engine::ui::Button* b : SignButtons())
            if (b) b->SetInteractable(due);
    // A count of 1 with nothing due means day one was signed today, which still counts as the
    // first day. With a count of 1 and a sign-in due, it is day two and the video button may stay.
    const int count = stats.CurrentSignUpCount();
    // The video doubles a reward worth doubling: not on the first day, nor when no video can be offered.
    if (count == 0 || (count == 1 && !due) || !offers) {
        Show(ObjectOf(btnSignUpRv), false);
        Show(ObjectOf(btnSignUpFree), false);
        Show(ObjectOf(btnSignUp), true);
    }

    if (stats.IsTutorialFinished(data::TutorialType::FindingGame)) {
        if (due && !shown(rt)) {
            // Set before the frame passes, so that another panel initialised in the meantime does
            // not open as well.
            SetShown(rt, true);
            engine::Ref<SignUpPanelScript> self(this);
            rt.scheduler().NextFrame().Subscribe(*this, [self](engine::Unit) {
                if (auto* panel = self.get()) panel->Open();
            });
        } else {
            // The panel stays closed here, so no close click would lead on to the tutorials; they
            // are asked for directly.
            OtherTutorialIsToShow();
        }
    }

    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenMessage;
        })
        .Subscribe(*this, [this](const framework::EventMessage&) { OpenFromClick(); });
    if (btnClose)
        btnClose->OnClick(
            [this] {
                engine::Ref<SignUpPanelScript> self(this);
                // The tutorials are asked for from the hide's second handler rather than from the
                // click, and only if the panel still exists by then.
                framework::ShowHide(object(), false)
                    .Subscribe(
                        *this, [] {},
                        [self] {
                            if (auto* panel = self.get()) panel->OtherTutorialIsToShow();
                        });
            },
            lifetime());
    if (btnSignUpFree) btnSignUpFree->OnClick([this] { SignUp(false); }, lifetime());
    if (btnSignUp) btnSignUp->OnClick([this] { SignUp(false); }, lifetime());
    if (btnSignUpRv) btnSignUpRv->OnClick([this] { SignUp(true); }, lifetime());
    ResetMark();
}

void SignUpPanelScript::Open() {
    // Repaints before showing, because the count may have changed since the last time the panel
    // was visible.
    ResetMark();
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
}

void SignUpPanelScript::OpenFromClick() {
    engine::Runtime& rt = runtime();
    engine::log::Info("显示签到面板");
    Open();
    // Only an opening that offers the video button is reported, together with the days signed so
    // far.
    if (btnSignUpRv && btnSignUpRv->object().activeSelf())
        platform_sdk::GameAnalysisManager::Of(rt).SendEvent(
            platform_sdk::analytics::SignInPanelWithVideo(data::StatsManager::Of(rt).CurrentSignUpCount()));
    // Opening by hand counts as shown too, so a later Init in this run does not open the panel by
    // itself.
    SetShown(rt, true);
}

void SignUpPanelScript::OtherTutorialIsToShow() {
    engine::Runtime& rt = runtime();
    // The callback captures the runtime and not the panel, as it needs none of the panel's fields.
    rt.scheduler().NextFrame().Subscribe(*this, [&rt](engine::Unit) {
        for (data::TutorialType type :
             {data::TutorialType::DiffGame, data::TutorialType::PuzzleGame, data::TutorialType::BSFindingGame})
            TutorialStarter::StartTutorial(rt, type);
    });
}

void SignUpPanelScript::SignUp(bool isRv) {
    engine::Ref<SignUpPanelScript> self(this);
    // The callback may run after the panel is gone, so it holds a Ref and gives up when that is
    // empty.
    data::StatsManager::Of(runtime()).SignUp(isRv, [self] {
        auto* panel = self.get();
        if (!panel) return;
        for (engine::ui::Button* b : panel->SignButtons())
            if (b) b->SetInteractable(false);
        // Has to come before StampDay, which takes the colours set here as the end values of its
        // fades.
        panel->ResetMark();
        // The count already includes the new sign-in: after the third one it is 3, and the slot to
        // stamp is 2.
        panel->StampDay(data::StatsManager::Of(panel->runtime()).CurrentSignUpCount() - 1);
    });
}

void SignUpPanelScript::StampDay(int day) {
    // Also turns away day -1, which a count of 0 would give, and days beyond either list.
    if (day < 0 || day >= static_cast<int>(bgList.size()) || day >= static_cast<int>(markList.size())) return;
    auto& tweens = engine::Tweens::Of(runtime());
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    // Fades from transparent to the alpha the backdrop has now, keeping its colour. All the tweens
    // are joined, so they run together.
    if (auto* bg = bgList[day].get())
        seq.Join(tweens.Fade(*bg, bg->color.a, kStampSeconds)
                     .From(glm::vec4(bg->color.r, bg->color.g, bg->color.b, 0))
                     .SetEase(engine::Ease::InSine));
    engine::Object* mark = markList[day].get();
    if (mark && mark->childCount() > 0) {
        engine::Object& stamp = mark->ChildAt(0);
        if (auto* image = stamp.Get<engine::ui::Image>())
            seq.Join(tweens.Fade(*image, image->color.a, kStampSeconds)
                         .From(glm::vec4(image->color.r, image->color.g, image->color.b, 0))
                         .SetEase(engine::Ease::InSine));
        // The stamp's own scale is the target, so its size from content is kept: a scale of 1
        // starts at 2 and shrinks back to 1.
        const glm::vec3 scale = stamp.local().scale;
        seq.Join(tweens.Scale(stamp, scale, kStampSeconds).From(scale * kStampFromScale).SetEase(engine::Ease::InSine));
    }
}

void SignUpPanelScript::ResetMark() {
    const std::string caption = dayCaption.holderValue(runtime());
    for (std::size_t i = 0; i < dayTexts.size(); ++i)
        if (auto* text = dayTexts[i].get()) text->SetText(data::FormatComposite(caption, {data::FormatArg(i + 1)}));
    const int count = data::StatsManager::Of(runtime()).CurrentSignUpCount();
    for (std::size_t i = 0; i < bgList.size(); ++i) {
        const int day = static_cast<int>(i);
        // With a count of 2, slots 0 and 1 get signedColor, slot 2 canSignedColor and the rest
        // unSignedColor.
        if (auto* bg = bgList[i].get())
            bg->color = day < count ? signedColor : day == count ? canSignedColor : unSignedColor;
        // The mark list may be shorter than the backdrops; those slots are still coloured.
        engine::Object* mark = i < markList.size() ? markList[i].get() : nullptr;
        if (!mark) continue;
        Show(mark, day < count);
        // The stamp has an active flag of its own, so it is switched along with its mark.
        if (mark->childCount() > 0) Show(&mark->ChildAt(0), day < count);
    }
}

}  // namespace meta
