/*
 * Walks the player through a tutorial one step at a time. Init claims the run's single place for a
 * current tutorial and makes the presenter; StartTutorial, DoStep and JumpToStep then lead to
 * ShowStep, which moves the touch target and hangs the presenter under the new step. The presenter
 * takes its settings from that parent, opens hand, dim and bubble by timers, and corrects dim and
 * bubble in a pass after layout. TutorialRun is the state shared between scenes: it holds the
 * current tutorial and the types already started.
 */
#include "meta/tutorials/tutorial_script.h"

#include <algorithm>
#include <set>

#include "data/language/language_components.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/tween_player.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dim_layer.h"
#include "engine/ui/image.h"
#include "framework/assets/data_object.h"
#include "meta/levels/current_tutorial.h"
#include "meta/sign_in/sign_up_panel_script.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace meta {

namespace {

struct TutorialRun {
    engine::Ref<TutorialScript> current;
    /// The types started in this run: their guide goes on by itself on the next screen that has one.
    std::set<data::TutorialType> started;
};

TutorialRun& RunOf(engine::Runtime& runtime) {
    return runtime.Slot<TutorialRun>();
}

constexpr data::TutorialType kAllTypes[] = {data::TutorialType::FindingGame, data::TutorialType::DiffGame,
                                            data::TutorialType::PuzzleGame, data::TutorialType::BSFindingGame};

// The enum's numeric value is the order. `type` itself and higher ones pass unread, so the lowest
// type has nothing to wait for and gets true.
bool LowerTutorialsFinished(data::StatsManager& stats, data::TutorialType type) {
    return std::all_of(std::begin(kAllTypes), std::end(kAllTypes), [&](data::TutorialType t) {
        return static_cast<int>(t) >= static_cast<int>(type) || stats.IsTutorialFinished(t);
    });
}

void SetTouchTarget(TutoralActionSelection* step, bool on) {
    if (!step) return;
    if (auto* image = step->object().Get<engine::ui::Image>()) image->raycastTarget = on;
}

}  // namespace

const char* NameOf(HandType type) {
    return type == HandType::Scale ? "Scale" : "Click";
}

std::pair<glm::vec3, glm::vec3> BubbleScales(bool left, bool down, float rootZ, float textZ) {
    const float sx = left ? -1.f : 1.f;
    const float sy = down ? -1.f : 1.f;
    // The text takes the same signs as its root, so the two flips cancel and it reads upright.
    return {{sx, sy, rootZ}, {sx, sy, textZ}};
}

// ---- a step

void TutoralActionSelection::Finshed() {
    if (TutorialScript* tutorial = TutorialScript::current(runtime())) tutorial->DoStep();
}

// ---- the tutorial

TutorialScript* TutorialScript::current(engine::Runtime& runtime) {
    return RunOf(runtime).current.get();
}

void TutorialScript::Init() {
    engine::Runtime& rt = runtime();
    // Connected before the checks below, so a tutorial that does not become current connects too.
    // The handler captures the runtime, not `this`, and looks the current tutorial up at each
    // call.
    TutorialStarter::Connect(rt, [&rt](data::TutorialType t) {
        if (TutorialScript* tutorial = current(rt)) tutorial->StartTutorial(t);
    });
    auto& stats = data::StatsManager::Of(rt);
    if (!LowerTutorialsFinished(stats, type)) return;
    if (current(rt) || stats.IsTutorialFinished(type)) return;

    RunOf(rt).current = engine::Ref<TutorialScript>(this);
    CurrentTutorial::Of(rt).type = type;
    engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt);
    if (!library) throw engine::UsageError(object().path() + ": no template library for the tutorial's presenter");
    engine::Object& made = library->InstantiateUnder(tutorialNode, object());
    made.SetSiblingIndex(0);
    node = engine::Ref<TutoralNode>(&made.Require<TutoralNode>());

    // A guide the player was already following (its tab step led to this home) goes on here without
    // waiting for the sign-in panel, which a change of tab does not make again.
    if (RunOf(rt).started.contains(type)) {
        engine::Ref<TutorialScript> self(this);
        // StartTutorial makes its own checks a frame later, so if the sign-in panel or the bottom
        // bar got there first, this call changes nothing.
        rt.scheduler().NextFrame().Subscribe(lifetime(), [self, t = type] {
            if (TutorialScript* script = self.get()) script->StartTutorial(t);
        });
    }
}

void TutorialScript::OnDestroy() {
    engine::Runtime& rt = runtime();
    // A tutorial that never became current is destroyed too; without this test it would clear the
    // place held by another.
    if (RunOf(rt).current.get() == this) {
        RunOf(rt).current = {};
        CurrentTutorial::Of(rt).type.reset();
    }
}

void TutorialScript::StartTutorial(data::TutorialType tutorialType) {
    engine::Runtime& rt = runtime();
    if (tutorialType != type || current(rt) != this || data::StatsManager::Of(rt).IsTutorialFinished(type)) return;
    // The bottom bar and the sign-in panel both ask; a second start would skip the step on show.
    if (nextIndex_ > 0) return;
    RunOf(rt).started.insert(type);
    object().SetActive(true);
    DoStep();
}

TutoralActionSelection* TutorialScript::currentSelection() const {
    if (currentStep_ < 0 || currentStep_ >= static_cast<int>(tutorialSteps.size())) return nullptr;
    return tutorialSteps[static_cast<std::size_t>(currentStep_)].get();
}

void TutorialScript::DoStep() {
    const int previous = currentStep_;
    // Both indexes move before ShowStep runs. With three steps the first call goes from -1 to 0,
    // and the fourth shows index 3, which is past the end and finishes the tutorial.
    currentStep_ = nextIndex_;
    nextIndex_ += 1;
    ShowStep(currentStep_, previous);
}

void TutorialScript::JumpToStep(int step) {
    const int previous = currentStep_;
    currentStep_ = step;
    nextIndex_ = step + 1;
    ShowStep(currentStep_, previous);
}

void TutorialScript::ShowStep(int step, int previous) {
    engine::Runtime& rt = runtime();
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::Guide(step));
    auto stepAt = [this](int i) -> TutoralActionSelection* {
        return i >= 0 && i < static_cast<int>(tutorialSteps.size()) ? tutorialSteps[static_cast<std::size_t>(i)].get()
                                                                    : nullptr;
    };
    if (step >= static_cast<int>(tutorialSteps.size())) {
        SetTouchTarget(stepAt(previous), false);
        object().SetActive(false);
        data::StatsManager::Of(rt).FinishedTutorial(type);
        return;
    }
    // Off before on: when a jump shows the same step again, the reverse order would leave it deaf
    // to touches.
    SetTouchTarget(stepAt(previous), false);
    TutoralActionSelection* now = stepAt(step);
    if (!now) return;
    SetTouchTarget(now, true);
    if (TutoralNode* presenter = node.get()) {
        // Show and FollowStep both read the presenter's parent, so it must hang under the new step
        // before Show is called.
        presenter->object().SetParent(now->object(), false, 0);
        presenter->Show();
    }
}

// ---- the presenter

namespace {

engine::RectTransform* RectOf(engine::Object* o) {
    return o ? o->Get<engine::RectTransform>() : nullptr;
}

engine::RectTransform* TailOf(engine::Object* bubble) {
    return bubble ? RectOf(bubble->Child("tail")) : nullptr;
}

/// The smallest and largest world x of a rectangle, whichever way it is flipped.
glm::vec2 WorldSpanX(const engine::RectTransform& r) {
    glm::vec2 c[4];
    r.WorldCorners(c);
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x})};
}

}  // namespace

void TutoralNode::OnCreate() {
    Hide();
    // Read before anything here slides the bubble: ShowText goes back to these places, and
    // KeepBubbleOnScreen measures the tail's correction from them.
    if (auto* bubble = RectOf(imgText.get())) bubbleAt_ = bubble->anchoredPosition();
    if (auto* tail = TailOf(imgText.get())) tailAt_ = tail->anchoredPosition();
    // After layout: the dim's hole sits over the step wherever its follower moved it this frame, and the
    // bubble inside the screen.
    runtime().AddPass(
        engine::Runtime::Phase::Late,
        [this](const engine::FrameTime&) {
            FollowStep();
            KeepBubbleOnScreen();
        },
        lifetime());
}

// Measures in world units, then turns the correction into anchored units. It starts from where the
// bubble stands now, so one already slid inside gives a shift of 0 and rests.
void TutoralNode::KeepBubbleOnScreen() {
    engine::Object* bubbleObject = imgText.get();
    engine::RectTransform* bubble = RectOf(bubbleObject);
    if (!bubble || !bubbleObject->activeInHierarchy()) return;
    auto* canvas = object().GetInParent<engine::ui::Canvas>();
    auto* screen = canvas ? RectOf(&canvas->object()) : nullptr;
    if (!screen || canvas->size().x <= 0 || bubble->rect().size.x <= 0) return;

    const glm::vec2 edges = WorldSpanX(*screen);
    const glm::vec2 span = WorldSpanX(*bubble);
    // The margin is given in canvas pixels: on a canvas 1200 wide that spans 10 world units, 12
    // becomes 12 * 10 / 1200 = 0.1.
    const float margin = kBubbleMargin * (edges.y - edges.x) / canvas->size().x;
    float shift = 0;  // world units, to the right
    // A bubble too wide for the screen less both margins stays where it is. When it fits, at most
    // one of the two cases applies: with edges -5 to 5 and margin 0.1, a span of 3 to 5.4 gives
    // 4.9 - 5.4 = -0.5.
    if (span.y - span.x <= edges.y - edges.x - 2 * margin) {
        if (span.x < edges.x + margin) shift = edges.x + margin - span.x;
        if (span.y > edges.y - margin) shift = edges.y - margin - span.y;
    }
    if (shift == 0) return;
    // World units per unit of the bubble's parent, with the sign of the bubble root's flip.
    const float own = std::abs(bubbleObject->local().scale.x);
    // The bubble's own scale does not stretch its parent's units, so it is divided out. A width of
    // 240 at scale 1 spanning 2.4 world units gives 0.01, and a shift of -0.5 becomes -50, or 50
    // under a flipped root.
    const float perUnit = (span.y - span.x) / (bubble->rect().size.x * (own > 0 ? own : 1));
    const float flip = textRoot && textRoot->local().scale.x < 0 ? -1.f : 1.f;
    if (perUnit <= 0) return;
    glm::vec2 at = bubble->anchoredPosition();
    at.x += shift / perUnit * flip;
    bubble->SetAnchoredPosition(at);
    if (auto* tail = TailOf(bubbleObject)) {
        // The tail keeps its place by the hand, as far as the bubble's own width allows.
        const float room = std::max(0.f, (bubble->rect().size.x - tail->rect().size.x) / 2);
        glm::vec2 tailAt = tailAt_;
        // Counted from the authored places, so slides in several frames do not add up. A bubble
        // moved by -50 sends its tail from 0 to 50; a bubble 240 wide with a tail of 40 allows up
        // to 100 either way.
        tailAt.x = std::clamp(tailAt_.x - (at.x - bubbleAt_.x), -room, room);
        tail->SetAnchoredPosition(tailAt);
    }
}

void TutoralNode::Hide() {
    if (auto* hand = handAnimator.get()) hand->object().SetActive(false);
    if (auto* bubble = imgText.get()) bubble->SetActive(false);
    if (auto* mask = maskAnim.get()) mask->object().SetActive(false);
}

void TutoralNode::Show() {
    engine::Object* parent = object().parent();
    auto* step = parent ? parent->Get<TutoralActionSelection>() : nullptr;
    if (!step) return;
    Hide();
    if (auto* mask = maskAnim.get()) mask->Rewind(kShowTween);
    // The step may be destroyed while a timer runs, so the callbacks hold a Ref and test it;
    // lifetime() ties them to the presenter itself.
    engine::Ref<TutoralActionSelection> settings(step);
    auto& scheduler = runtime().scheduler();
    // The other delays start when this one ends: mainDelay 1 and showHandDelay 0.5 bring the hand
    // at 1.5, while the dim, which has no delay of its own, comes at 1.
    scheduler.Timer(step->mainDelay).Subscribe(lifetime(), [this, settings, &scheduler] {
        TutoralActionSelection* s = settings.get();
        if (!s) return;
        if (s->isShowHand)
            scheduler.Timer(s->showHandDelay).Subscribe(lifetime(), [this, settings] {
                if (auto* st = settings.get()) ShowHand(*st);
            });
        if (s->isShowMask)
            if (auto* mask = maskAnim.get()) {
                mask->object().SetActive(true);
                mask->Rewind(kShowTween);
                mask->Play(kShowTween);
            }
        if (s->isShowString)
            scheduler.Timer(s->showMsgDelay).Subscribe(lifetime(), [this, settings] {
                if (auto* st = settings.get()) ShowText(*st);
            });
    });
}

void TutoralNode::ShowHand(const TutoralActionSelection& step) {
    engine::TweenPlayer* hand = handAnimator.get();
    if (!hand) return;
    hand->object().SetActive(true);
    for (HandType gesture : {HandType::Click, HandType::Scale}) {
        hand->Rewind(NameOf(gesture));
        if (engine::Object* shape = hand->object().Child(NameOf(gesture))) shape->SetActive(gesture == step.handType);
    }
    hand->Play(NameOf(step.handType));
    // Runs only from here: a step with isShowHand off, or a presenter without a hand, does not
    // invoke it.
    step.beforeActionEvent.Invoke();
}

void TutoralNode::ShowText(const TutoralActionSelection& step) {
    engine::Object* root = textRoot.get();
    engine::text::Text* text = tipText.get();
    if (root && text) {
        // Only z is taken from the present scales; x and y are set afresh to 1 or -1, so a flip
        // from an earlier step does not carry over.
        auto [rootScale, textScale] =
            BubbleScales(step.isShowLeft, step.isShowDown, root->local().scale.z, text->object().local().scale.z);
        root->SetScale(rootScale);
        text->object().SetScale(textScale);
    }
    if (auto* bubble = imgText.get()) bubble->SetActive(true);
    // Each step opens the bubble at its authored place; the pass after layout slides it on screen.
    if (auto* bubble = RectOf(imgText.get())) bubble->SetAnchoredPosition(bubbleAt_);
    if (auto* tail = TailOf(imgText.get())) tail->SetAnchoredPosition(tailAt_);
    if (auto* anim = imgTextAnim.get()) {
        anim->Rewind(kShowTween);
        anim->Play(kShowTween);
    }
    if (text)
        if (auto* hint = step.hintMsgs.get()) text->SetText(hint->holderValue());
}

void TutoralNode::FollowStep() {
    engine::TweenPlayer* mask = maskAnim.get();
    if (!mask || !mask->object().activeInHierarchy()) return;
    auto* dim = mask->object().Get<engine::ui::DimLayer>();
    auto* step = object().parent() ? object().parent()->Get<engine::RectTransform>() : nullptr;
    if (!dim) return;
    dim->ClearHoles();
    if (!step) return;
    glm::vec2 c[4];
    step->WorldCorners(c);
    // abs keeps the size positive when the step is flipped. The circle's radius is half the longer
    // side: 200 by 120 gives 100, centred between two opposite corners.
    const glm::vec2 size = glm::abs(c[2] - c[0]);
    dim->AddWorldCircle((c[0] + c[2]) * 0.5f, std::max(size.x, size.y) * 0.5f);
}

}  // namespace meta
