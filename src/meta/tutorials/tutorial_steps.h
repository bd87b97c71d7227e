#pragma once
// The small components the tutorial templates bind: they enter the first level of a mode from a step and,
// in the first hidden-object level, watch for the player's actions. Their actions are called from the
// steps' callback lists. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
class Routine;
namespace ui {
class Button;
}
}  // namespace engine

namespace meta {

class TutorialScript;
class TutoralActionSelection;

/// The hidden-object tutorial of the first level. On its first frame it starts `ts` once `ts` is the
/// current tutorial, and from then on watches the pinch flag: at the first reading (at once, then at every
/// change) at which `ts` shows `collectedFirstItemStep`, that step is finished, once.
class TutorialMain : public engine::Component {
public:
    /// The name of the first level's tutorial item.
    static constexpr const char* kFirstItemName = "07";

    engine::Ref<TutorialScript> ts;
    /// The step that waits for the player's first pinch.
    engine::Ref<TutoralActionSelection> collectedFirstItemStep;
    /// Kept for the template; nothing reads it.
    engine::Ref<engine::ui::Button> btn;

    /// Enters the first level of type Normal of the hidden-object list.
    void EnterFirstGame();
    /// Taps the first item for the player and shows the next step; when the item was already found,
    /// skips the step after it. Nothing when the item is not in the scene.
    void FindFirstItem();
    /// Closes the items-received page when it is showing.
    void ClickItemGetBtn();

    static void Describe(auto& s) {
        s.Field("ts", &TutorialMain::ts)
            .Field("collectedFirstItemStep", &TutorialMain::collectedFirstItemStep)
            .Field("btn", &TutorialMain::btn)
            .Action("EnterFirstGame", &TutorialMain::EnterFirstGame)
            .Action("FindFirstItem", &TutorialMain::FindFirstItem)
            .Action("ClickItemGetBtn", &TutorialMain::ClickItemGetBtn);
    }

protected:
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine Watch();
    bool pinchStepDone_ = false;
};

/// Enters the first big-scene level.
class TutorialBSFinding : public engine::Component {
public:
    void EnterFirstBSFindingGame();
    static void Describe(auto& s) { s.Action("EnterFirstBSFindingGame", &TutorialBSFinding::EnterFirstBSFindingGame); }

protected:
    bool wantsUpdate() const override { return false; }
};

/// Enters the first spot-the-difference level.
class TutorialDiff : public engine::Component {
public:
    void EnterFirstDiffGame();
    static void Describe(auto& s) { s.Action("EnterFirstDiffGame", &TutorialDiff::EnterFirstDiffGame); }

protected:
    bool wantsUpdate() const override { return false; }
};

/// Enters the first puzzle level.
class TutorialPuzzle : public engine::Component {
public:
    void EnterFirstPuzzleGame();
    static void Describe(auto& s) { s.Action("EnterFirstPuzzleGame", &TutorialPuzzle::EnterFirstPuzzleGame); }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace meta
