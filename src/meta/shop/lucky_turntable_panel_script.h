#pragma once
// The lucky turntable: a six-prize wheel with one free spin a day (StatsManager::CanTurntable) and
// otherwise a spin for a reward video. Opens on PointerClick "button_turntable" (the shop's door).
//
// A spin draws v in [0, 100], finds its prize row (turntable_prize.h), and turns the wheel clockwise over
// rotateSpeed seconds along speedCurve to a landing angle kept angleEdgePadding degrees inside the
// prize's segment, after 3 to 9 whole turns. kSettleSeconds after it stops the prize is granted (with the
// items-received page) and the free spin counts as used.
//
// The spin routine belongs to the panel: it stops when the panel is hidden or destroyed, and a spin
// stopped that way grants nothing and leaves the spin time unchanged. A spin unlocked by a video and not
// yet used is guarded: closing asks first, both before the spin and while it turns.
//
// Ordered initialisation (Init) wires the buttons and the opening message. Main thread only.
#include "data/rules/items.h"
#include "engine/anim/ease.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class ClipPlayer;
class Routine;
class RectTransform;
namespace ui {
class Button;
}
}  // namespace engine
namespace framework {
class ActivationAnimationWithTween;
}

namespace meta {

class LuckyTurntablePanelScript : public engine::Component,
                                  public framework::IInitHandler,
                                  public framework::NeedsInitiator {
public:
    static constexpr const char* kOpenMessage = "button_turntable";
    static constexpr const char* kVideoPosition = "spinwin";
    static constexpr const char* kGrantPosition = "转盘获取道具";
    /// Seconds between the wheel stopping and the prize.
    static constexpr float kSettleSeconds = 0.75f;

    engine::Ref<engine::ClipPlayer> headerAnim;
    /// The wheel face that turns.
    engine::Ref<engine::RectTransform> turnFrontRectTrans;
    /// The share of the whole turn reached at each point of the spin's time.
    engine::Ease speedCurve = engine::Ease::OutQuart;
    engine::Ref<engine::ui::Button> btnStartRotate;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnRV;
    /// The video mark on btnRV.
    engine::Ref<engine::Object> ADIcon;
    /// Degrees of the spin under way.
    float totalAngle = 0;
    /// Seconds a spin lasts.
    float rotateSpeed = 15;
    /// Degrees kept free at both edges of a segment.
    float angleEdgePadding = 5;
    data::ItemType rewardtype = data::ItemType::Null;
    int rewardCount = 0;
    /// A spin unlocked by a video and not yet used.
    bool rewardFlag = false;
    engine::Ref<framework::ActivationAnimationWithTween> anim;

    void Init() override;

    /// Starts a spin for the draw `itemValue` (0..100).
    void RotateTurntable(float itemValue);
    /// A uniform angle between startAngle + angleEdgePadding and endAngle - angleEdgePadding.
    float RandomAngleWithPadding(float startAngle, float endAngle);
    /// Spin with the free (or video-unlocked) spin.
    void OnSpin();
    /// The video button: offers a spin for a reward video, or explains that none is left.
    void OnVideo();
    /// The close button (asks first while a video spin is unused).
    void OnClose();
    /// Free spin: the spin button; otherwise the video button, its mark only while offers are open.
    void UpdateBtnStatus();
    /// After the video: the spin button instead of the video button, and the unused spin remembered.
    void UnlockTurntable();
    /// Rewinds the header for the next opening.
    void AnimReset();

    /// A spin is turning (or settling).
    bool spinning() const { return turntableCor.alive(); }

    static void Describe(auto& s) {
        s.Field("headerAnim", &LuckyTurntablePanelScript::headerAnim)
            .Field("turnFrontRectTrans", &LuckyTurntablePanelScript::turnFrontRectTrans)
            .Field("speedCurve", &LuckyTurntablePanelScript::speedCurve)
            .Field("btnStartRotate", &LuckyTurntablePanelScript::btnStartRotate)
            .Field("btnClose", &LuckyTurntablePanelScript::btnClose)
            .Field("btnRV", &LuckyTurntablePanelScript::btnRV)
            .Field("ADIcon", &LuckyTurntablePanelScript::ADIcon)
            .Field("rotateSpeed", &LuckyTurntablePanelScript::rotateSpeed)
            .Field("angleEdgePadding", &LuckyTurntablePanelScript::angleEdgePadding);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void Open();
    void Hide();
    engine::Routine Rotate();

    engine::Handle turntableCor;
    /// The spin under way was unlocked by a video.
    bool paidByVideo_ = false;
};

}  // namespace meta
