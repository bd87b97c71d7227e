#pragma once
// One milestone of the golden-egg collection bar (its index is its place among its siblings, 0 to 4):
// a lock that swings and drops away when the milestone is reached, the reward that grows in its place and
// wiggles while it waits to be claimed, and a mask once it is claimed.
//
// Its button claims (GetItem): the reward of MilestoneReward(index) at "砸金蛋" with the items-received
// page, and the claimed flag saved. A claimed or unreached milestone cannot be tapped. Tweens are bound to
// this component. Main thread only.
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
namespace ui {
class Button;
}
}  // namespace engine

namespace meta {

class ItemProgress : public engine::Component {
public:
    static constexpr const char* kGrantPosition = "砸金蛋";
    static constexpr float kLockSwingDegrees = 30;
    static constexpr float kLockSwingLeg = 0.1f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kWiggleDegrees = 30;
    static constexpr float kWiggleLeg = 1;
    static constexpr float kWigglePeriod = 5;

    engine::Ref<engine::RectTransform> itemLockIconRect;
    engine::Ref<engine::RectTransform> itemRect;
    engine::Ref<engine::RectTransform> itemCountRect;
    engine::Ref<engine::Object> itemMask;
    engine::Ref<engine::ui::Button> button;

    /// Place among its siblings.
    int index() const;
    /// Locked look: lock at full size, reward and count at 0, no mask. Tappability as it was.
    void HideItem();
    /// Reached look, at once: tappable and wiggling unless claimed, masked when claimed.
    void ShowItem();
    /// Reached with the reveal: the lock swings and drops, the reward and count grow; then tappable.
    void AnimShowItem();
    /// Locked look, and untappable (the bar is starting again).
    void Lock();
    /// Claims: untappable, masked, still; grants the reward and saves the flag. Nothing once claimed.
    void GetItem();

    static void Describe(auto& s) {
        s.Field("itemLockIconRect", &ItemProgress::itemLockIconRect)
            .Field("itemRect", &ItemProgress::itemRect)
            .Field("itemCountRect", &ItemProgress::itemCountRect)
            .Field("itemMask", &ItemProgress::itemMask)
            .Field("button", &ItemProgress::button)
            .Action("GetItem", &ItemProgress::GetItem);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    bool Claimed();
    void SetTappable(bool tappable);
    void StartWiggle();
    void StopWiggle();

    engine::Tween reveal_;
    engine::Tween wiggle_;
};

}  // namespace meta
