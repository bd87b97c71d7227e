#pragma once
// Drag a handle along a path: a zip, a bolt in its slot, a curtain on its rail, a lever.
//
// The path is the line through the objects of `wayPoint`, in order. While the handle is held it slides
// along the path towards the finger, `handleSpeed` fast (the pull counts the finger's distance up to one
// world unit); pulling across the path does not move it, pulling back moves it back. `currentNode` is
// where it is: the segment's index plus the fraction along it, from 0 to the last point (the end counts
// as reached at N - 1.001).
//
// Callback lists, in the order they run:
//   StartDrag    the handle is pressed (the press must land on this tool's own object);
//   AtStartPoint the press finds the handle at the start;
//   OnMoving     every frame the handle follows;
//   AtEndPoint   once each time the handle arrives at the end; with isMissHandleWhenArriveEndPoint the
//                handle then lets go of the finger until the next press;
//   EndDrag      the finger lifts;
//   OnStartBack, OnEndBack  the handle slides back to the start (`autoBackSpeed` segments a second) when
//                released with isAutoBack, short of the end (or also at the end with
//                AutoBackWhenArriveEndPoint), or when StartAutoBack is called.
//
// Where the handle is is not saved: let AtEndPoint call an item that saves (a PuzzleGameNormalItem that
// opens the box and takes the handle away), so the box stays open when the player comes back.
//
//   - name: zip
//     children:
//       - {name: top, at: [0, 1]}
//       - {name: bottom, at: [0, -1]}
//       - name: puller
//         at: [0, 1]
//         SpriteRenderer: {sprite: objects/zip_puller}
//         BoxCollider2D: {size: [0.5, 0.5]}
//         DragInWay:
//           handle: .
//           wayPoint: [../top, ../bottom]
//           handleSpeed: 3
//           isMissHandleWhenArriveEndPoint: true
//           AtEndPoint: [../../bag_open:PuzzleGameNormalItem.ChangeStatus]
//
// Handlers are added when the tool is created and end with it; the routines stop when it is disabled.
// Main thread only.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
class Routine;
}

namespace modes::TovikToolScripts {

/// `currentNode` of a handle at the end of a path of `points` points.
inline float WayEnd(std::size_t points) {
    return static_cast<float>(points) - 1.001f;
}
/// Where a handle at `node` stands on the path (its segment's ends clamp it).
glm::vec2 WayPosition(const std::vector<glm::vec2>& way, float node);
/// `node` after one frame of following the finger at `pointer` from `handle` (not yet clamped to the
/// path's ends). The path needs two points or more.
float FollowWay(const std::vector<glm::vec2>& way, float node, glm::vec2 pointer, glm::vec2 handle, float speed,
                float dt);

class DragInWay : public engine::Component {
public:
    engine::Ref<engine::Object> handle;
    /// Where the handle starts, 0 (first point) to 1 (last point); the handle is authored there.
    float StartPoint = 0;
    float handleSpeed = 1;
    bool isMissHandleWhenArriveEndPoint = false;
    bool isAutoBack = false;
    bool AutoBackWhenArriveEndPoint = false;
    float autoBackSpeed = 1;
    std::vector<engine::Ref<engine::Object>> wayPoint;
    engine::CallbackList<> StartDrag, EndDrag, AtStartPoint, OnMoving, AtEndPoint, OnStartBack, OnEndBack;

    float currentNode() const { return currentNode_; }
    /// Slides the handle back to the start.
    void StartAutoBack();

    static void Describe(auto& s) {
        s.Field("handle", &DragInWay::handle)
            .Field("StartPoint", &DragInWay::StartPoint)
            .Field("handleSpeed", &DragInWay::handleSpeed)
            .Field("isMissHandleWhenArriveEndPoint", &DragInWay::isMissHandleWhenArriveEndPoint)
            .Field("isAutoBack", &DragInWay::isAutoBack)
            .Field("AutoBackWhenArriveEndPoint", &DragInWay::AutoBackWhenArriveEndPoint)
            .Field("autoBackSpeed", &DragInWay::autoBackSpeed)
            .Field("wayPoint", &DragInWay::wayPoint)
            .Field("StartDrag", &DragInWay::StartDrag)
            .Field("EndDrag", &DragInWay::EndDrag)
            .Field("AtStartPoint", &DragInWay::AtStartPoint)
            .Field("OnMoving", &DragInWay::OnMoving)
            .Field("AtEndPoint", &DragInWay::AtEndPoint)
            .Field("OnStartBack", &DragInWay::OnStartBack)
            .Field("OnEndBack", &DragInWay::OnEndBack)
            .Action("StartAutoBack", &DragInWay::StartAutoBack);
    }

protected:
    void OnCreate() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    std::vector<glm::vec2> Way() const;
    void Place(const std::vector<glm::vec2>& way);
    engine::Routine Move();
    engine::Routine Back();

    float currentNode_ = 0;
    bool isAtEndEventCalled_ = false;
    engine::Handle move_, back_;
};

}  // namespace modes::TovikToolScripts
