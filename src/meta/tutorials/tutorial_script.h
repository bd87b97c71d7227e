#pragma once
// The step-by-step tutorials of the four modes: a hand points at what to press, a dim darkens the rest, a
// bubble explains, and only the current step's object catches touches.
//
// A TutorialScript sits in the scenes where its tutorial plays; its steps are scene objects carrying a
// TutoralActionSelection (and usually an Image, the touch target, and a position-link follower that sets
// the step over a named object). One presenter, TutoralNode, made from `tutorialNode`, moves from step to
// step. Tutorials go strictly in TutorialType order: one becomes current (TutorialScript::current) at its
// ordered initialisation only when every lower type is finished, no other is current and it is not
// finished itself. `current` reads empty once its object is destroyed, so a tutorial left half-way frees the
// next scene's tutorial of the same type, which starts again from its own first step.
//
// While a tutorial is current, the level lists see its type (CurrentTutorial) and the tutorial starter
// (TutorialStarter, which the home bottom bar and the sign-in panel call) starts it. A type once started
// in a run starts by itself, a frame after Init, in every later scene where its tutorial becomes current:
// the guide a player follows from one home to the next goes on there.
//
// Steps advance only through DoStep, JumpToStep, TutoralActionSelection::Finshed and the template-bound
// actions; nothing advances them by time. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "data/rules/items.h"

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class TweenPlayer;
namespace text {
class Text;
}
}  // namespace engine
namespace data {
class BehaviourWithLanguageHolder;
}

namespace meta {

class TutoralNode;

/// The hand's gesture; its name is the hand animation played.
enum class HandType { Click = 0, Scale = 1 };
const char* NameOf(HandType type);

/// The settings of one step.
class TutoralActionSelection : public engine::Component {
public:
    float mainDelay = 0;
    float showHandDelay = 0;
    float showMsgDelay = 0;
    bool isShowHand = true;
    bool isShowMask = true;
    bool isShowString = true;
    /// The bubble opens to the left of the hand / below it (the bubble's picture flips, its text never).
    bool isShowLeft = false;
    bool isShowDown = false;
    HandType handType = HandType::Click;
    /// The hint's localised text.
    engine::Ref<data::BehaviourWithLanguageHolder> hintMsgs;
    /// A note for people editing the step; nothing reads it.
    std::string hintMsg;
    /// Runs when the hand is shown.
    engine::CallbackList<> beforeActionEvent;

    /// Advances the current tutorial by one step; nothing when no tutorial is current.
    void Finshed();

    static void Describe(auto& s) {
        s.Field("mainDelay", &TutoralActionSelection::mainDelay)
            .Field("showHandDelay", &TutoralActionSelection::showHandDelay)
            .Field("showMsgDelay", &TutoralActionSelection::showMsgDelay)
            .Field("isShowHand", &TutoralActionSelection::isShowHand)
            .Field("isShowMask", &TutoralActionSelection::isShowMask)
            .Field("isShowString", &TutoralActionSelection::isShowString)
            .Field("isShowLeft", &TutoralActionSelection::isShowLeft)
            .Field("isShowDown", &TutoralActionSelection::isShowDown)
            .Field("handType", &TutoralActionSelection::handType)
            .Field("hintMsgs", &TutoralActionSelection::hintMsgs)
            .Field("hintMsg", &TutoralActionSelection::hintMsg)
            .Field("beforeActionEvent", &TutoralActionSelection::beforeActionEvent)
            .Action("Finshed", &TutoralActionSelection::Finshed);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

class TutorialScript : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    data::TutorialType type = data::TutorialType::FindingGame;
    /// Template address of the presenter (its root carries a TutoralNode).
    std::string tutorialNode;
    std::vector<engine::Ref<TutoralActionSelection>> tutorialSteps;
    /// The presenter, made at Init when this tutorial becomes current.
    engine::Ref<TutoralNode> node;

    /// The tutorial in charge, or null.
    static TutorialScript* current(engine::Runtime& runtime);

    /// Becomes current when every lower tutorial is finished, none is current and this one is not
    /// finished; then makes the presenter as this object's first child. Needs the save loaded.
    void Init() override;
    /// Activates this tutorial and shows its first step, when `tutorialType` is its type, it is current,
    /// not finished and not yet started. Otherwise nothing.
    void StartTutorial(data::TutorialType tutorialType);
    /// Shows the next step; past the last one, hides this tutorial and saves it finished.
    void DoStep();
    /// As DoStep, showing `step`.
    void JumpToStep(int step);

    int currentStep() const { return currentStep_; }
    /// The current step's settings, or null (before the first step, past the last).
    TutoralActionSelection* currentSelection() const;
    int nextIndex() const { return nextIndex_; }

    static void Describe(auto& s) {
        s.Field("type", &TutorialScript::type)
            .Field("tutorialNode", &TutorialScript::tutorialNode)
            .Field("tutorialSteps", &TutorialScript::tutorialSteps);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    /// Shows step `step`; `previous` stops catching touches.
    void ShowStep(int step, int previous);

    int currentStep_ = -1;
    int nextIndex_ = 0;
};

/// The presenter: the pointing hand, the dim with its hole over the step, the speech bubble.
class TutoralNode : public engine::Component {
public:
    /// The hand, with the tweens "Click" and "Scale" (the hand's gestures); the child named like the
    /// gesture shown is active, the other not.
    engine::Ref<engine::TweenPlayer> handAnimator;
    /// The bubble.
    engine::Ref<engine::Object> imgText;
    /// The bubble's root, flipped by scale to open left or down.
    engine::Ref<engine::Object> textRoot;
    /// The dim's fade-in ("show"); its object carries the DimLayer.
    engine::Ref<engine::TweenPlayer> maskAnim;
    /// The bubble's pop-in ("show").
    engine::Ref<engine::TweenPlayer> imgTextAnim;
    engine::Ref<engine::text::Text> tipText;

    static constexpr const char* kShowTween = "show";
    /// Canvas pixels kept between the bubble and the screen's side edges.
    static constexpr float kBubbleMargin = 12;

    /// Shows the settings of the parent step: hides hand and bubble, rewinds the dim, then after the
    /// step's delays shows what it asks for. The delays are this presenter's and a later Show does not
    /// cancel them. Without a step parent, nothing.
    void Show();

    static void Describe(auto& s) {
        s.Field("handAnimator", &TutoralNode::handAnimator)
            .Field("imgText", &TutoralNode::imgText)
            .Field("textRoot", &TutoralNode::textRoot)
            .Field("maskAnim", &TutoralNode::maskAnim)
            .Field("imgTextAnim", &TutoralNode::imgTextAnim)
            .Field("tipText", &TutoralNode::tipText);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void Hide();
    void ShowHand(const TutoralActionSelection& step);
    void ShowText(const TutoralActionSelection& step);
    /// Keeps the dim's hole over the step, after layout.
    void FollowStep();
    /// Slides the bubble sideways until it lies inside the screen, its tail staying by the hand, after
    /// layout: a step near a side, or a narrow screen, would otherwise cut it.
    void KeepBubbleOnScreen();

    glm::vec2 bubbleAt_{0, 0};
    glm::vec2 tailAt_{0, 0};
};

/// The local scales of the bubble's root and of its text for a bubble opening left and/or down: the root
/// flips, the text flips back, so the text always reads upright. z stays as given.
std::pair<glm::vec3, glm::vec3> BubbleScales(bool left, bool down, float rootZ, float textZ);

}  // namespace meta

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<meta::HandType> {
    static constexpr std::pair<meta::HandType, const char*> values[] = {{meta::HandType::Click, "Click"},
                                                                        {meta::HandType::Scale, "Scale"}};
};
template <>
struct EnumNames<data::TutorialType> {
    static constexpr std::pair<data::TutorialType, const char*> values[] = {
        {data::TutorialType::FindingGame, "FindingGame"},
        {data::TutorialType::DiffGame, "DiffGame"},
        {data::TutorialType::PuzzleGame, "PuzzleGame"},
        {data::TutorialType::BSFindingGame, "BSFindingGame"}};
};
}  // namespace engine
