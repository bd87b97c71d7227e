#pragma once
// The timed round's heads-up display: the top bar (score, clock and its last-seconds warning, the two
// tools and their video offers, the wrong-tap flag, the way home), the bottom bar (the asked tag and
// found/target count) and the volley of little clocks that flies to the clock when time is added.
//
// The bars watch the round's values once a frame and rewrite a text only when its value changed. The
// flashlight effect holds the round clock still while it plays; the hint starts when it ends. A press
// on the flashlight while its effect plays is ignored and spends nothing. Leaving the round clears the
// clock's suspension, so that the next round's clock runs.
//
// Main thread only; watches, subscriptions and tweens end with the component.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"

namespace data {
class BehaviourWithLanguageHolder;
}
namespace engine {
class Routine;
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace modes {

class TargetFindingTimerIcon;

/// "mm:ss" of the remaining seconds rounded up (89.2 reads 01:30).
std::string ClockText(float remainingSeconds);
/// The seconds the clock shows: the remaining time rounded up.
int ClockSeconds(float remainingSeconds);
/// The watched flashlight value: free flashlights × 1024 while there are any, else the held ones.
int FlashlightValue(int freeFlashlights, int heldFindHints);

/// The volley of little clocks: a ring of pooled icons, launched in random directions, that turn and
/// fly to `topTimerIcon`, each making it pulse on arrival.
class TargetFindingGameTimerEffect : public engine::Component {
public:
    static constexpr int kPoolSize = 60;
    /// Icons per volley: a random number in [kVolleyMin, kVolleyMax).
    static constexpr int kVolleyMin = 20;
    static constexpr int kVolleyMax = 30;
    /// The clock icon's resting scale and the scale each arrival pulses it from.
    static constexpr float kRestScale = 0.5f;
    static constexpr float kPulseScale = 0.7f;
    static constexpr float kPulseSeconds = 0.5f;

    engine::Ref<engine::Object> topTimerIcon;
    /// Template address of one flying icon (its root carries a TargetFindingTimerIcon).
    std::string timerTemplate;

    /// Launches one volley.
    void SpownEffect();
    /// The pooled icons, in ring order.
    const std::deque<engine::Ref<TargetFindingTimerIcon>>& objPool() const { return objPool_; }

    static void Describe(auto& s) {
        s.Field("topTimerIcon", &TargetFindingGameTimerEffect::topTimerIcon)
            .Field("timerTemplate", &TargetFindingGameTimerEffect::timerTemplate);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void Pulse();
    std::deque<engine::Ref<TargetFindingTimerIcon>> objPool_;
};

/// One flying clock: launched with a speed in world units per frame, it turns towards its target over
/// 40 frames and snaps onto it once it is within 5 % of the starting distance.
class TargetFindingTimerIcon : public engine::Component {
public:
    /// Share of the turn towards the target added each frame.
    static constexpr float kTurnPerFrame = 0.025f;
    static constexpr float kArriveShare = 0.05f;

    /// Starts a flight (stopping one that runs). `arriveAction` runs once, on arrival.
    void MoveToPosi(engine::Object& targetTrans, glm::vec3 startSpeed, float startMoveDelay,
                    std::function<void()> arriveAction);
    void StopMove();
    bool moving() const;

protected:
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine Moving();

    engine::Ref<engine::Object> target_;
    glm::vec3 startPosi_{0}, targetDir_{0}, startDir_{0}, startSpeed_{0}, changedSpeed_{0}, lastTargetDir_{0};
    float delay_ = 0;
    std::function<void()> arriveAction_;
    engine::Handle move_;
};

class TargetFindingGameTopPanelScript : public engine::Component {
public:
    /// Seconds the tools add.
    static constexpr float kAddSeconds = 30;
    /// Free flashlights are shown apart from held ones by this factor in the watched value.
    static constexpr int kFreeFactor = 1024;
    // Reward-video positions and item-use positions of the tools.
    static constexpr const char* kFreeFlashlightPosition = "freeflashlight";
    static constexpr const char* kFreeTimerPosition = "freetimer";
    static constexpr const char* kUseFlashlightPosition = "大找茬_高光";
    static constexpr const char* kGetFlashlightPosition = "大找茬_获取高光提示";
    static constexpr const char* kUseTimerPosition = "大找茬_增加时间";

    engine::Ref<TargetFindingGameTimerEffect> timerEffect;
    engine::Ref<engine::text::Text> currentScoreText;
    engine::Ref<engine::text::Text> timeText;
    engine::Ref<engine::text::Text> HeighLightText;
    engine::Ref<engine::text::Text> timeItemCountText;
    /// The free-flashlight count's format, with one "{0}".
    engine::Ref<data::BehaviourWithLanguageHolder> mutiHolder;
    engine::Ref<engine::ui::Button> TimeButton;
    engine::Ref<engine::ui::Button> addTimeButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> hintButton;
    engine::Ref<engine::ui::Button> addhintButton;
    engine::Ref<engine::RectTransform> timeCountRect;
    engine::Ref<engine::RectTransform> tipsRect;
    engine::Ref<engine::Object> errorFlagRoot;
    engine::Ref<engine::ui::Image> timeUpMask;
    engine::Ref<engine::ui::Image> errorCircle;
    /// The flashlight effect: shown and hidden through its show/hide animation before each hint.
    engine::Ref<engine::Object> heighLightEffect;
    /// Warning threshold in seconds.
    float hintTime = 15;

    bool isHinted = false;

    void UpdateHelpButtonsState();
    void TimeOverHint();
    void HideHintTips();
    void showErrorFlag();
    void UseFlashlight();
    void OfferFlashlight();
    void UseTimer();
    void OfferTimer();
    void BackHome();

    static void Describe(auto& s) {
        s.Field("timerEffect", &TargetFindingGameTopPanelScript::timerEffect)
            .Field("currentScoreText", &TargetFindingGameTopPanelScript::currentScoreText)
            .Field("timeText", &TargetFindingGameTopPanelScript::timeText)
            .Field("HeighLightText", &TargetFindingGameTopPanelScript::HeighLightText)
            .Field("timeItemCountText", &TargetFindingGameTopPanelScript::timeItemCountText)
            .Field("mutiHolder", &TargetFindingGameTopPanelScript::mutiHolder)
            .Field("TimeButton", &TargetFindingGameTopPanelScript::TimeButton)
            .Field("addTimeButton", &TargetFindingGameTopPanelScript::addTimeButton)
            .Field("backButton", &TargetFindingGameTopPanelScript::backButton)
            .Field("hintButton", &TargetFindingGameTopPanelScript::hintButton)
            .Field("addhintButton", &TargetFindingGameTopPanelScript::addhintButton)
            .Field("timeCountRect", &TargetFindingGameTopPanelScript::timeCountRect)
            .Field("tipsRect", &TargetFindingGameTopPanelScript::tipsRect)
            .Field("errorFlagRoot", &TargetFindingGameTopPanelScript::errorFlagRoot)
            .Field("timeUpMask", &TargetFindingGameTopPanelScript::timeUpMask)
            .Field("errorCircle", &TargetFindingGameTopPanelScript::errorCircle)
            .Field("heighLightEffect", &TargetFindingGameTopPanelScript::heighLightEffect)
            .Field("hintTime", &TargetFindingGameTopPanelScript::hintTime);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Watch();
    void ShowClock(float remaining);
    void PlayFlashlightEffect();
    void AddTime();

    int shownScore_ = -1;
    int shownFlashlight_ = -1;
    int shownTimers_ = -1;
    int shownFree_ = -1;
    float lastRemaining_ = 0;
    bool effectPlaying_ = false;
    glm::vec2 timeCountRest_{0, 0};
    bool warningRunning_ = false;
    engine::Sequence warning_;
};

class TargetFindingGameBottomPanelScript : public engine::Component {
public:
    engine::Ref<engine::text::Text> numberText;
    engine::Ref<engine::text::Text> tagText;

    static void Describe(auto& s) {
        s.Field("numberText", &TargetFindingGameBottomPanelScript::numberText)
            .Field("tagText", &TargetFindingGameBottomPanelScript::tagText);
    }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    std::string shownTagKey_ = "\x01";
    std::string shownTagText_;
    int found_ = -1, target_ = -1;
    int pendingFound_ = -1, pendingTarget_ = -1;
    bool pending_ = false;
};

}  // namespace modes

namespace modes {

/// Destroys its object `seconds` after it is created: the found marker goes by itself.
class TargetFindingMarkerLife : public engine::Component {
public:
    float seconds = 1;

    static void Describe(auto& s) { s.Field("seconds", &TargetFindingMarkerLife::seconds); }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes
