#pragma once
// Turn something by dragging around it: a tap's handle, a dial, a steering wheel. Dragging on
// `drageArea` turns `rotateTarget` with the finger about the target's own centre, and reports each
// drag's turn to `rotateEvent`: the change, in degrees, of the finger's angle about this tool's object
// (positive clockwise, always the short way round, so a finger crossing the left of the dial reports a
// small step and not a whole turn). The first drag event only takes the finger's place; the turning
// starts with the second.
//
// How far it was turned is not saved. To make a turn count, put a marker on the turning part and let
// `rotateEvent` ask a node to decide: a DistanceCheck between the marker and where it must come to rests
// there, and an EventCallbackAction calls an item that saves:
//
//   - name: dial
//     at: [0, 1]
//     DragToRotate: {rotateTarget: wheel, drageArea: wheel, rotateEvent:
//     ["../dial_set:NodeController.CheckCompletion"]} children:
//       - name: wheel
//         SpriteRenderer: {sprite: objects/dial}
//         BoxCollider2D: {size: [1.6, 1.6]}
//         children: [{name: notch, at: [0, 0.7]}]
//   - name: dial_set
//     DistanceCheck: {rectTrans: ../dial/wheel/notch, targetRectTrans: ../mark, maxRedius: 0.2}
//     NodeController: {ExecuteQueueIndex: 1}
//     EventCallbackAction: {callbacks: [../safe_open:PuzzleGameNormalItem.ChangeStatus]}
//
// The handler is added when the tool is created and ends with it. Main thread only.
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

/// The finger's angle at `point` about `centre`, in degrees from the right, positive below the centre
/// (clockwise) and negative above.
float AngleAbout(glm::vec2 centre, glm::vec2 point);
/// The turn from angle `from` to angle `to`, the short way round: in (-180, 180].
float TurnBetween(float from, float to);
/// The signed angle, in degrees counter-clockwise, that turns `v` onto `w` (0 when either is nothing).
float SignedAngle(glm::vec2 v, glm::vec2 w);

class DragToRotate : public engine::Component {
public:
    engine::Ref<engine::Object> rotateTarget;
    engine::Ref<engine::Object> drageArea;
    engine::CallbackList<float> rotateEvent;

    float changeAngle = 0;

    static void Describe(auto& s) {
        s.Field("rotateTarget", &DragToRotate::rotateTarget)
            .Field("drageArea", &DragToRotate::drageArea)
            .Field("rotateEvent", &DragToRotate::rotateEvent);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void Dragged(glm::vec2 pixel, glm::vec2 delta);

    std::optional<glm::vec2> lastScreenPosition_;
};

}  // namespace modes::TovikToolScripts
