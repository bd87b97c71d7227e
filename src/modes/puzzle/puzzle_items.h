#pragma once
// The nine kinds of puzzle item. Each sits on one scene object of a level template; the kinds that take
// touches need a BoxCollider2D on their object. Callback lists set in content tie them to each other, to
// the gesture tools (tools/) and to scripted nodes.
//
// What each kind saves in its record (itemName, isUnlocked and type are always the object's name,
// `unlocked` and the kind):
//
//   kind        actionStatus      status            restoring also
//   Normal      mask recorded     activationStatus  switches its objects by the mask
//   TargetItem  found             0                 shows the object exactly when not found
//   Pop         popPage shown     0                 shows the object when unlocked; popPage by the flag
//   Drag        isAllUsed         0                 hides the object when all used
//   Base        false             0                 -
//   Click       false             count             shows the object exactly when count < clickCount
//   Shake       shaked            0                 -
//   Toggle      false             currentIndex      shows that group (group 0 when out of range)
//   HoldTouch   isActioned        0                 shows the object exactly when not actioned
//
// Items may sit on objects that start inactive, so nothing here relies on OnCreate having run before
// InitItem. Main thread only.
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/core/lifetime.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/object.h"
#include "modes/puzzle/puzzle_game_item_script.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine {
class Routine;
}

namespace modes {

/// Switches objects on and off once, by callback (ChangeStatus). Its lists hold at most 16 entries each;
/// entries past 16 are logged and left alone.
class PuzzleGameNormalItem : public PuzzleGameItemScript {
public:
    static constexpr std::size_t kMaxSwitched = 16;

    std::vector<engine::Ref<engine::Object>> ActiveObjs;
    std::vector<engine::Ref<engine::Object>> InActiveObjs;
    /// Bit k: InActiveObjs[k] is switched off; bit 16+k: ActiveObjs[k] is switched on.
    int activationStatus = 0;
    bool isSavedStatus = false;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Normal; }
    void InitItem() override;
    bool CanActionable() const override { return unlocked; }
    data::PGStatus StoreStatus() override;
    void RestoreStatus(const data::PGStatus& status) override;

    /// Records the mask (once per visit) and switches by it. Does not consult `unlocked`.
    void ChangeStatus();

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("ActiveObjs", &PuzzleGameNormalItem::ActiveObjs)
            .Field("InActiveObjs", &PuzzleGameNormalItem::InActiveObjs)
            .Action("ChangeStatus", &PuzzleGameNormalItem::ChangeStatus);
    }

private:
    void SwitchByMask();
};

/// The mask ChangeStatus records for lists of these lengths (each counted up to 16).
int NormalItemMask(std::size_t inactiveCount, std::size_t activeCount);

/// A target: what the player must find. A tap on it while unlocked collects it; while locked it runs
/// LockedAction only.
class PuzzleGameSingleItem : public PuzzleGameItemScript, public engine::input::PointerClickHandler {
public:
    bool defaultUnlocked = false;
    engine::CallbackList<> LockedAction;
    engine::CallbackList<> CollectedAction;

    bool found() const { return found_; }

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::TargetItem; }
    void InitItem() override;
    bool CanActionable() const override { return unlocked && !found_; }
    data::PGStatus StoreStatus() override { return BaseStatus(found_); }
    void RestoreStatus(const data::PGStatus& status) override;

    /// Unlocks it as if its own key item had called.
    void UnlockSelf() { Unlock(unlockItem.get()); }
    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("defaultUnlocked", &PuzzleGameSingleItem::defaultUnlocked)
            .Field("LockedAction", &PuzzleGameSingleItem::LockedAction)
            .Field("CollectedAction", &PuzzleGameSingleItem::CollectedAction)
            .Action("UnlockSelf", &PuzzleGameSingleItem::UnlockSelf);
    }

private:
    bool found_ = false;
};

/// Opens a page (any object) when tapped while unlocked.
class PuzzleGamePopItem : public PuzzleGameItemScript, public engine::input::PointerClickHandler {
public:
    engine::Ref<engine::Object> popPage;
    bool isOpen = false;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Pop; }
    void InitItem() override { UnlockedUnlessKeyed(); }
    bool CanActionable() const override { return unlocked; }
    data::PGStatus StoreStatus() override;
    void RestoreStatus(const data::PGStatus& status) override;
    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>().Field("popPage", &PuzzleGamePopItem::popPage);
    }
};

/// Carried by the finger onto its targets: each target reached within checkDistance is unlocked (with this
/// item as sender) and leaves the list; once the list is empty the item is used up and hides. Otherwise it
/// springs back to where it started.
class PuzzleGameDragItem : public PuzzleGameItemScript,
                           public engine::input::PointerDownHandler,
                           public engine::input::DragHandler,
                           public engine::input::PointerUpHandler {
public:
    static constexpr int kDraggedSortingOrder = 19;
    static constexpr float kBackSeconds = 0.3f;
    /// The item is drawn this many screen pixels above the finger, so the finger does not hide it.
    static constexpr float kLiftPixels = 20;

    float checkDistance = 0.5f;
    std::vector<engine::Ref<PuzzleGameItemScript>> targets;
    engine::CallbackList<> dragEndEvent;
    bool isAllUsed = false;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Drag; }
    void InitItem() override;
    bool CanActionable() const override { return !isAllUsed; }
    data::PGStatus StoreStatus() override { return BaseStatus(isAllUsed); }
    void RestoreStatus(const data::PGStatus& status) override;

    void OnPointerDown(engine::input::PointerEvent& e) override;
    void OnDrag(engine::input::PointerEvent& e) override;
    void OnPointerUp(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("checkDistance", &PuzzleGameDragItem::checkDistance)
            .Field("targets", &PuzzleGameDragItem::targets)
            .Field("dragEndEvent", &PuzzleGameDragItem::dragEndEvent);
    }

private:
    engine::render::SpriteRenderer* Sprite();
    void TakeSprite();

    engine::render::SpriteRenderer* spriteRenderer_ = nullptr;
    bool tookSprite_ = false;
    int originSortingOrder_ = 0;
    glm::vec2 originPosition_{0, 0};
};

/// The index of the first target within `distance` of `at` (3D distance, the z of both taken), or -1.
int FirstTargetWithin(const std::vector<glm::vec3>& targets, glm::vec3 at, float distance);

/// Scenery that is only a key for others.
class PuzzleGameBaseItem : public PuzzleGameItemScript {
public:
    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Base; }
    void InitItem() override { UnlockedUnlessKeyed(); }
    bool CanActionable() const override { return unlocked; }
    data::PGStatus StoreStatus() override { return BaseStatus(); }
    void RestoreStatus(const data::PGStatus& status) override { unlocked = status.isUnlocked; }

    static void Describe(auto& s) { s.template Inherit<PuzzleGameItemScript>(); }
};

/// Tapped clickCount times (pausing clickDelay seconds after each tap but the last), then unlocks its
/// targets.
class PuzzleGameClickItem : public PuzzleGameItemScript, public engine::input::PointerClickHandler {
public:
    int clickCount = 1;
    float clickDelay = 0;
    std::vector<engine::Ref<PuzzleGameItemScript>> targets;
    engine::CallbackList<> clickEvent;
    bool canClick = true;
    int count = 0;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Click; }
    void InitItem() override;
    bool CanActionable() const override { return canClick; }
    data::PGStatus StoreStatus() override { return BaseStatus(false, count); }
    void RestoreStatus(const data::PGStatus& status) override;
    void OnPointerClick(engine::input::PointerEvent& e) override;

    void ResetCount();

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("clickCount", &PuzzleGameClickItem::clickCount)
            .Field("clickDelay", &PuzzleGameClickItem::clickDelay)
            .Field("targets", &PuzzleGameClickItem::targets)
            .Field("clickEvent", &PuzzleGameClickItem::clickEvent)
            .Action("ResetCount", &PuzzleGameClickItem::ResetCount);
    }

private:
    engine::Tween pause_;
};

/// Answers a shake of the device: a rise of the acceleration on one axis of more than kShakeRise g from
/// one frame to the next.
class PuzzleGameShakeItem : public PuzzleGameItemScript {
public:
    static constexpr float kShakeRise = 0.8f;

    bool shackY = false;
    bool onlyOnce = false;
    engine::CallbackList<> shakeAction;
    bool shaked = false;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Shake; }
    void InitItem() override;
    bool CanActionable() const override { return !(onlyOnce && shaked); }
    data::PGStatus StoreStatus() override { return BaseStatus(shaked); }
    void RestoreStatus(const data::PGStatus& status) override;

    /// Takes one reading (the whole frame's work, apart from reading the device).
    void Read(glm::vec3 acceleration);

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("shackY", &PuzzleGameShakeItem::shackY)
            .Field("onlyOnce", &PuzzleGameShakeItem::onlyOnce)
            .Field("shakeAction", &PuzzleGameShakeItem::shakeAction);
    }

protected:
    void OnUpdate(float dt) override;
    bool wantsUpdate() const override { return true; }

private:
    float previousAcc_ = 0;
    bool inited_ = false;
};

/// Steps through groups of objects, one group shown at a time.
class PuzzleGameToggleItem : public PuzzleGameItemScript, public engine::input::PointerClickHandler {
public:
    struct ToggleGroup {
        std::vector<engine::Ref<engine::Object>> Objs;
        static void Describe(auto& s) { s.Field("Objs", &ToggleGroup::Objs); }
    };

    bool isLoop = false;
    bool clickToggle = false;
    std::vector<ToggleGroup> statusObjs;
    engine::CallbackList<> toggleEvent;
    int currentIndex = 0;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::Toggle; }
    void InitItem() override;
    bool CanActionable() const override { return unlocked; }
    data::PGStatus StoreStatus() override { return BaseStatus(false, currentIndex); }
    void RestoreStatus(const data::PGStatus& status) override;
    void OnPointerClick(engine::input::PointerEvent& e) override;

    /// To the next group (back to the first with isLoop). Does not consult `unlocked`.
    void ToggleStatus();

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("isLoop", &PuzzleGameToggleItem::isLoop)
            .Field("clickToggle", &PuzzleGameToggleItem::clickToggle)
            .Field("statusObjs", &PuzzleGameToggleItem::statusObjs)
            .Field("toggleEvent", &PuzzleGameToggleItem::toggleEvent)
            .Action("ToggleStatus", &PuzzleGameToggleItem::ToggleStatus);
    }

private:
    void ShowGroup(int k);
};

/// Held down for holdTime seconds, then unlocks its targets.
class PuzzleGameHoldTouchItem : public PuzzleGameItemScript,
                                public engine::input::PointerDownHandler,
                                public engine::input::PointerUpHandler {
public:
    float holdTime = 1;
    std::vector<engine::Ref<PuzzleGameItemScript>> targets;
    /// The hold's progress, 0 to 1, each frame of a hold.
    engine::CallbackList<float> holdingEvent;
    engine::CallbackList<> holdedEvent;
    engine::CallbackList<> relesseEvent;
    bool isActioned = false;

    PuzzleItemType PuzzleType() const override { return PuzzleItemType::HoldTouch; }
    void InitItem() override;
    /// A finished hold cannot act again.
    bool CanActionable() const override { return !isActioned; }
    data::PGStatus StoreStatus() override { return BaseStatus(isActioned); }
    void RestoreStatus(const data::PGStatus& status) override;

    void OnPointerDown(engine::input::PointerEvent& e) override;
    void OnPointerUp(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.template Inherit<PuzzleGameItemScript>()
            .Field("holdTime", &PuzzleGameHoldTouchItem::holdTime)
            .Field("targets", &PuzzleGameHoldTouchItem::targets)
            .Field("holdingEvent", &PuzzleGameHoldTouchItem::holdingEvent)
            .Field("holdedEvent", &PuzzleGameHoldTouchItem::holdedEvent)
            .Field("relesseEvent", &PuzzleGameHoldTouchItem::relesseEvent);
    }

private:
    engine::Routine Hold();

    engine::Handle hold_;
};

/// Calls Unlock(sender) on every target in order.
void UnlockAll(const std::vector<engine::Ref<PuzzleGameItemScript>>& targets, PuzzleGameItemScript* sender);

}  // namespace modes
