#pragma once
// A node's check (framework/nodes): is one thing where it should be relative to another? It measures the
// world positions of `rectTrans` and `targetRectTrans`:
//   - with checkX and checkY, it passes when either window holds (minDistanceX <= |dx| <= maxDistanceX,
//     or the same for |dy|); with one of them, that window decides;
//   - with neither, the straight distance must lie in the ring minRedius <= d <= maxRedius.
//
// Node scripting evaluates it whenever the node on the same object decides: give that node a set-up or a
// tool that asks it to (DragLimited, ItemDragAndAutoBack, DragToRotate's rotateEvent), and an action that
// calls an item that saves. See drag_limited.h for an example. Main thread only.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "framework/nodes/node_controller.h"

namespace modes::TovikToolScripts {

class DistanceCheck : public engine::Component, public framework::INodeCompletionCheck {
public:
    engine::Ref<engine::Object> rectTrans;
    engine::Ref<engine::Object> targetRectTrans;
    bool checkX = false;
    float minDistanceX = 0, maxDistanceX = 0;
    bool checkY = false;
    float minDistanceY = 0, maxDistanceY = 0;
    float minRedius = 0, maxRedius = 0;

    /// Fails when either object is missing.
    bool Check() override;
    /// The rule on an offset from the target to the thing.
    bool Holds(glm::vec2 offset) const;

    static void Describe(auto& s) {
        s.Field("rectTrans", &DistanceCheck::rectTrans)
            .Field("targetRectTrans", &DistanceCheck::targetRectTrans)
            .Field("checkX", &DistanceCheck::checkX)
            .Field("minDistanceX", &DistanceCheck::minDistanceX)
            .Field("maxDistanceX", &DistanceCheck::maxDistanceX)
            .Field("checkY", &DistanceCheck::checkY)
            .Field("minDistanceY", &DistanceCheck::minDistanceY)
            .Field("maxDistanceY", &DistanceCheck::maxDistanceY)
            .Field("minRedius", &DistanceCheck::minRedius)
            .Field("maxRedius", &DistanceCheck::maxRedius);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes::TovikToolScripts
