#pragma once
// The puzzle screen's top bar: the level's stars, a back button and a next button.
//
// On FGStart (PuzzleItem) the stars earned so far show at once; each star earned later pops in. The next
// button shows once a star is earned, and a short prompt beside it shows for kNextTipSeconds when the
// count reaches one or two. Next opens the end gift page when rewarded offers are open and publishes
// FGComplete (NormalItem, "button_next") once that page has closed, or at once otherwise. Back returns to
// the mode's home. Main thread only.
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine::ui {
class Button;
}

namespace modes {

/// The sender name every play screen's next button publishes FGComplete with.
inline constexpr const char* kNextButtonSender = "button_next";

class PuzzleGameTopPanelScript : public engine::Component {
public:
    static constexpr float kStarPopSeconds = 0.5f;
    static constexpr float kNextTipSeconds = 4;

    engine::Ref<engine::Object> nextTip;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> backButton;

    static void Describe(auto& s) {
        s.Field("nextTip", &PuzzleGameTopPanelScript::nextTip)
            .Field("stars", &PuzzleGameTopPanelScript::stars)
            .Field("nextButton", &PuzzleGameTopPanelScript::nextButton)
            .Field("backButton", &PuzzleGameTopPanelScript::backButton);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void StartStars();
    void OnStarCount(int c);
    void OnNext();
    void PublishComplete();

    bool watching_ = false;
    int shownCount_ = -1;
    std::vector<glm::vec3> authoredScales_;
    engine::Tween tipHide_;
};

}  // namespace modes
