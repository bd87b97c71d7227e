#pragma once
// The bar under the two pictures of a spot-the-difference level: a progress slider with "found/total",
// and the magnifier. A hint costs one key ("找不同_提示") and points at both copies of the first
// difference not found yet; with no keys the magnifier offers a reward video ("freemagnifier") that
// grants one key ("找不同_获取钥匙", shown on the items-received page). With nothing left to find, a press
// spends nothing. The counts come from the level rules (StatsManager), set on FGStart; the button is the
// shared Magnifier's.
//
// The bar slides up and fades in kIntroDelay after it is created; the slider climbs towards the share
// found at kProgressRisePerSecond. Everything it starts ends with it. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "modes/common/magnifier.h"

namespace engine {
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
class Slider;
}  // namespace ui
}  // namespace engine

namespace modes {

class DiffGameBottomPanelScript : public engine::Component {
public:
    /// The magnifier's parts.
    struct DiffTipClass {
        engine::Ref<engine::ui::Button> diffTipButton;
        engine::Ref<engine::text::Text> tipsCount;
        /// Shown when a hint needs a video.
        engine::Ref<engine::Object> adIcon;
        /// The button's face, for looks only.
        engine::Ref<engine::Object> Pop;

        static void Describe(auto& s) {
            s.Field("diffTipButton", &DiffTipClass::diffTipButton)
                .Field("tipsCount", &DiffTipClass::tipsCount)
                .Field("adIcon", &DiffTipClass::adIcon)
                .Field("Pop", &DiffTipClass::Pop);
        }
    };

    static constexpr const char* kKeyGrantPosition = "找不同_获取钥匙";
    static constexpr const char* kHintPosition = "找不同_提示";
    /// A press shakes the button harder than the idle shake.
    static constexpr float kPressShakeStrength = 0.3f;
    static constexpr float kIntroDelay = 0.5f;
    static constexpr float kIntroSeconds = 0.5f;

    /// The bar (with a CanvasGroup for its fade); set in content.
    engine::Ref<engine::RectTransform> rootRect;
    engine::Ref<engine::ui::Slider> progressImg;
    engine::Ref<engine::text::Text> text;
    DiffTipClass diffAD;

    /// The magnifier's press (the button runs it too).
    void OnTipButton();

    static void Describe(auto& s) {
        s.Field("rootRect", &DiffGameBottomPanelScript::rootRect)
            .Field("progressImg", &DiffGameBottomPanelScript::progressImg)
            .Field("text", &DiffGameBottomPanelScript::text)
            .Field("diffAD", &DiffGameBottomPanelScript::diffAD)
            .Action("OnTipButton", &DiffGameBottomPanelScript::OnTipButton);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void WriteCount();

    Magnifier magnifier_;
    float progress_ = 0;
};

}  // namespace modes
