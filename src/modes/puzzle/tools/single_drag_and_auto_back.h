#pragma once
// One thing dragged onto its target: a plug to its socket, a letter to the letterbox. While dragged the
// thing sits `itemOffset` world units above where the finger took hold of it; it has arrived when it is
// within `targetCheckRedius` of `targetRectTrans` (distance in 3D: give both the same z).
//
// Callback lists, in the order they run:
//   startEvent     a drag begins;
//   dragingEvent   every move while it is over the target;
//   endDragEvent   the finger lifts;
//   arriveEvent    ... over the target; with autoMoveToArriveTarget it then settles on the target; it
//                  stays there unless isAutoBackWhenArriveCurrectTarget;
//   backEvent      it has slid back home (isAutoBack, kBackSeconds; it takes no touches on the way).
//
// Where it lies is not saved: let arriveEvent call an item that saves (a PuzzleGameNormalItem that shows
// the plug in its socket and hides the loose one), so it stays plugged in when the player comes back:
//
//   - name: plug
//     at: [-2, -2]
//     z: -1
//     SpriteRenderer: {sprite: objects/plug}
//     BoxCollider2D: {size: [0.6, 0.6]}
//     SingleDragAndAutoBack:
//       dragRectTrans: .
//       targetRectTrans: ../socket
//       targetCheckRedius: 0.5
//       isAutoBack: true
//       arriveEvent: [../plugged:PuzzleGameNormalItem.ChangeStatus]
//
// Handlers are added when the tool is created and end with it. Main thread only.
#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

class SingleDragAndAutoBack : public engine::Component {
public:
    static constexpr float kBackSeconds = 0.3f;
    static constexpr float kToTargetSeconds = 0.3f;

    engine::Ref<engine::Object> dragRectTrans;
    engine::Ref<engine::Object> targetRectTrans;
    float itemOffset = 0;
    float targetCheckRedius = 0.5f;
    bool isAutoBack = false;
    bool isAutoBackWhenArriveCurrectTarget = false;
    bool autoMoveToArriveTarget = false;
    engine::CallbackList<> startEvent, dragingEvent, arriveEvent, endDragEvent, backEvent;

    /// Slides the thing onto `target` (this tool's own target wins when it has one) plus the offset.
    void AutoMoveToTarget(engine::Object* target, float offsetX, float offsetY);
    /// Slides the thing back home.
    void Autoback();

    static void Describe(auto& s) {
        s.Field("dragRectTrans", &SingleDragAndAutoBack::dragRectTrans)
            .Field("targetRectTrans", &SingleDragAndAutoBack::targetRectTrans)
            .Field("itemOffset", &SingleDragAndAutoBack::itemOffset)
            .Field("targetCheckRedius", &SingleDragAndAutoBack::targetCheckRedius)
            .Field("isAutoBack", &SingleDragAndAutoBack::isAutoBack)
            .Field("isAutoBackWhenArriveCurrectTarget", &SingleDragAndAutoBack::isAutoBackWhenArriveCurrectTarget)
            .Field("autoMoveToArriveTarget", &SingleDragAndAutoBack::autoMoveToArriveTarget)
            .Field("startEvent", &SingleDragAndAutoBack::startEvent)
            .Field("dragingEvent", &SingleDragAndAutoBack::dragingEvent)
            .Field("arriveEvent", &SingleDragAndAutoBack::arriveEvent)
            .Field("endDragEvent", &SingleDragAndAutoBack::endDragEvent)
            .Field("backEvent", &SingleDragAndAutoBack::backEvent)
            .Action("Autoback", &SingleDragAndAutoBack::Autoback);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    bool OverTarget() const;

    glm::vec2 rootPosi_{0, 0};
    glm::vec2 dragOffset_{0, 0};
    engine::Tween move_;
};

}  // namespace modes::TovikToolScripts
