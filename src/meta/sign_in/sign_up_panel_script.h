#pragma once
// The seven-day sign-in of the home scenes: the days signed so far, today's day, and the buttons to take
// today's reward plainly or doubled for a reward video (StatsManager::SignUp). Opens on PointerClick
// "button_Sign", and by itself once per run, one frame after its initialisation, in the first home scene
// set up after the first tutorial on a day a sign-in is due.
//
// It is also where the other modes' tutorials start: when it closes, and at its initialisation when it
// does not open by itself, the tutorial starter is asked for DiffGame, PuzzleGame and BSFindingGame in
// that order (only after the first tutorial is finished).
//
// Ordered initialisation (Init) sets it up; needs the save loaded. Main thread only.
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "data/language/language_holder.h"
#include "data/rules/items.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class Runtime;
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace framework {
class ActivationAnimationWithTween;
}

namespace meta {

/// Starts the tutorial of a mode when that tutorial is the current one; the tutorials connect it.
/// Without one, nothing starts. One per runtime.
class TutorialStarter {
public:
    using Start = std::function<void(data::TutorialType)>;
    static void Connect(engine::Runtime& runtime, Start start);
    static void StartTutorial(engine::Runtime& runtime, data::TutorialType type);

    Start start;
};

class SignUpPanelScript : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    static constexpr const char* kOpenMessage = "button_Sign";
    /// Seconds of the stamp landing on the day just signed.
    static constexpr float kStampSeconds = 1;
    static constexpr float kStampFromScale = 2;

    /// The backdrop of each day's slot, day 1 first.
    std::vector<engine::Ref<engine::ui::Image>> bgList;
    /// Each day's mark; its first child is the stamp.
    std::vector<engine::Ref<engine::Object>> markList;
    glm::vec4 unSignedColor{1, 1, 1, 1};
    glm::vec4 canSignedColor{1, 1, 1, 1};
    glm::vec4 signedColor{1, 1, 1, 1};
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnSignUpRv;
    engine::Ref<engine::ui::Button> btnSignUpFree;
    engine::Ref<engine::ui::Button> btnSignUp;
    /// Each day's caption, and its format ("{0}" the day number).
    std::vector<engine::Ref<engine::text::Text>> dayTexts;
    data::LanguageHolder dayCaption;
    engine::Ref<framework::ActivationAnimationWithTween> anim;

    /// The panel has been shown in this run.
    static bool shown(engine::Runtime& runtime);
    static void SetShown(engine::Runtime& runtime, bool shown);

    void Init() override;
    /// Signs today, with the video when isRv; then stamps the day.
    void SignUp(bool isRv);
    /// Colours and marks every day by the sign-ins taken.
    void ResetMark();
    /// Next frame: asks the starter for the tutorials of the other modes.
    void OtherTutorialIsToShow();

    static void Describe(auto& s) {
        s.Field("bgList", &SignUpPanelScript::bgList)
            .Field("markList", &SignUpPanelScript::markList)
            .Field("unSignedColor", &SignUpPanelScript::unSignedColor)
            .Field("canSignedColor", &SignUpPanelScript::canSignedColor)
            .Field("signedColor", &SignUpPanelScript::signedColor)
            .Field("btnClose", &SignUpPanelScript::btnClose)
            .Field("btnSignUpRv", &SignUpPanelScript::btnSignUpRv)
            .Field("btnSignUpFree", &SignUpPanelScript::btnSignUpFree)
            .Field("btnSignUp", &SignUpPanelScript::btnSignUp)
            .Field("dayTexts", &SignUpPanelScript::dayTexts)
            .Field("dayCaption", &SignUpPanelScript::dayCaption);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    void Open();
    void OpenFromClick();
    void StampDay(int day);
    std::vector<engine::ui::Button*> SignButtons() const;
};

}  // namespace meta
