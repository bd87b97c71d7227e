#pragma once
// Holding things down. A HoldAction knows whether its object is pressed now (`flag`) and tells its
// callback lists when the press starts and ends. A HoldCheck is a node's check (framework/nodes): it
// passes while every HoldAction of `CheckList` is pressed (with `IsInverse`: once every one is released;
// an empty list always passes). So "hold both buttons at once":
//
//   - name: left_button
//     BoxCollider2D: {size: [1, 1]}
//     HoldAction: {HoldDown: ["../both:NodeController.CheckCompletion"]}
//   - name: right_button
//     BoxCollider2D: {size: [1, 1]}
//     HoldAction: {HoldDown: ["../both:NodeController.CheckCompletion"]}
//   - name: both
//     HoldCheck: {CheckList: [../left_button, ../right_button]}
//     NodeController: {ExecuteQueueIndex: 1}
//     EventCallbackAction: {callbacks: [../gate_open:PuzzleGameNormalItem.ChangeStatus]}
//
// A press is nothing that lasts: what it achieves must go through an item that saves, as above. Both
// fingers count (two fingers can hold two things). Handlers are added when a HoldAction is created and
// end with it. Main thread only.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "framework/nodes/node_controller.h"

namespace modes::TovikToolScripts {

class HoldAction : public engine::Component {
public:
    /// Pressed now.
    bool flag = false;
    engine::CallbackList<> HoldUp;
    engine::CallbackList<> HoldDown;

    static void Describe(auto& s) { s.Field("HoldUp", &HoldAction::HoldUp).Field("HoldDown", &HoldAction::HoldDown); }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

class HoldCheck : public engine::Component, public framework::INodeCompletionCheck {
public:
    bool IsInverse = false;
    std::vector<engine::Ref<HoldAction>> CheckList;

    bool Check() override;

    static void Describe(auto& s) {
        s.Field("IsInverse", &HoldCheck::IsInverse).Field("CheckList", &HoldCheck::CheckList);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes::TovikToolScripts
