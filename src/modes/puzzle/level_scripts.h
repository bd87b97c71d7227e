#pragma once
// Small scripts that single puzzle levels use beside their items. Each hands what must last to a
// PuzzleGameNormalItem, which saves it; the scripts' own counts start again on every visit, so switch
// their objects off through that same item once they are done (see each class).
//
//   AliceScript    tapped while `flagObj` is on, plays the clip "AliceDrink" once on `animCtrl`; the third
//                  drink that plays to its end calls `item.ChangeStatus()` (once a visit).
//   ChefScript     UpdateItemStatus (from a callback list): every `infos` entry whose `flag` is on calls its
//                  item's ChangeStatus.
//   LeaveScript    tapped while `flag` is on, shrinks `leavesTrans` by a `targetCount`th of its size each
//                  tap; when nothing is left it calls `item.ChangeStatus()` and stops taking taps.
//   HoldingChange  shows a progress (0 to 1) as the opacity of `sp`: ChangeStatus(progress) from a float
//                  callback list such as a HoldTouch item's holdingEvent; ChangeBack clears it.
//
//   - name: pile_of_leaves
//     BoxCollider2D: {size: [1.6, 0.8]}
//     LeaveScript: {leavesTrans: leaves, flag: ../rake_in_hand, item: ../leaves_gone}
//     children: [{name: leaves, SpriteRenderer: {sprite: scenery/leaves}}]
//   - name: leaves_gone
//     PuzzleGameNormalItem: {InActiveObjs: [../pile_of_leaves], ActiveObjs: [../acorn_holder]}
//
// Main thread only.
#include <string>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine::physics {
class BoxCollider2D;
}
namespace framework {
class AnimationController;
}

namespace modes {

class PuzzleGameNormalItem;

class AliceScript : public engine::Component, public engine::input::PointerClickHandler {
public:
    static constexpr const char* kDrinkClip = "AliceDrink";
    /// Drinks played to their end before the item changes.
    static constexpr int kDrinks = 3;

    engine::Ref<framework::AnimationController> animCtrl;
    engine::Ref<PuzzleGameNormalItem> item;
    engine::Ref<engine::Object> flagObj;
    int count = 0;
    bool firstAction = false;

    void OnPointerClick(engine::input::PointerEvent& e) override;
    /// One drink played to its end.
    void Count();

    static void Describe(auto& s) {
        s.Field("animCtrl", &AliceScript::animCtrl)
            .Field("item", &AliceScript::item)
            .Field("flagObj", &AliceScript::flagObj)
            .Action("Count", &AliceScript::Count);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

class ChefScript : public engine::Component {
public:
    struct ChefLinkInfo {
        engine::Ref<engine::Object> flag;
        engine::Ref<PuzzleGameNormalItem> normalStatus;
        static void Describe(auto& s) {
            s.Field("flag", &ChefLinkInfo::flag).Field("normalStatus", &ChefLinkInfo::normalStatus);
        }
    };

    std::vector<ChefLinkInfo> infos;

    void UpdateItemStatus();

    static void Describe(auto& s) {
        s.Field("infos", &ChefScript::infos).Action("UpdateItemStatus", &ChefScript::UpdateItemStatus);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

class LeaveScript : public engine::Component, public engine::input::PointerClickHandler {
public:
    static constexpr float kShrinkSeconds = 0.2f;

    engine::Ref<engine::Object> leavesTrans;
    engine::Ref<engine::Object> flag;
    engine::Ref<PuzzleGameNormalItem> item;
    int targetCount = 3;
    int count = 0;
    float scale = 1;

    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.Field("leavesTrans", &LeaveScript::leavesTrans)
            .Field("flag", &LeaveScript::flag)
            .Field("item", &LeaveScript::item)
            .Field("targetCount", &LeaveScript::targetCount);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Ref<engine::physics::BoxCollider2D> collidr_;
};

/// The size left after `taps` of `targetCount` taps, of leaves `scale` big.
float LeavesLeft(int taps, int targetCount, float scale);

class HoldingChange : public engine::Component {
public:
    /// What shows the progress: anything coloured on that object (a sprite, an image).
    engine::Ref<engine::Object> sp;

    void ChangeStatus(float progress);
    void ChangeBack();

    static void Describe(auto& s) {
        s.Field("sp", &HoldingChange::sp)
            .Action("ChangeStatus", &HoldingChange::ChangeStatus)
            .Action("ChangeBack", &HoldingChange::ChangeBack);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes
