#pragma once
// A smoothed drag inside an area: the thing glides after the finger (a lid slid aside, a curtain, a
// magnifier), keeping the point where it was grabbed under the finger. It catches up faster the longer
// the finger stays away (`ItemMoveSpeed`); once the finger leaves `LimitedRectArea` the thing stops
// following until the next drag.
//
// With `ActiveNodeControllerCheck`, dropping it asks the NodeController on the same object to decide; a
// DistanceCheck there can tell whether it was dropped in the right place, and an EventCallbackAction
// then calls an item that saves (the place it was dragged to is not saved):
//
//   - name: lid
//     at: [0, 0.5]
//     SpriteRenderer: {sprite: objects/lid}
//     BoxCollider2D: {size: [1.4, 0.5]}
//     DragLimited: {ItemMoveSpeed: 4, LimitedRectArea: ../table_top, ActiveNodeControllerCheck: true}
//     DistanceCheck: {rectTrans: ., targetRectTrans: ../lid_aside, maxRedius: 0.5}
//     NodeController: {ExecuteQueueIndex: 1}
//     EventCallbackAction: {callbacks: [../pot_open:PuzzleGameNormalItem.ChangeStatus]}
//   - name: table_top
//     rect: {at: [0, 0.5], size: [4, 2]}
//
// The drag only counts when it began on this object. Handlers are added when the tool is created and end
// with it; the glide stops at the end of the drag. Main thread only.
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

/// Closer than this (world units) the thing counts as under the finger and stops gliding.
inline constexpr float kGlideSettled = 0.1f;

/// One frame of the glide: the new position, moving from `at` towards `to` by `lerp` (at most all the way).
glm::vec2 GlideStep(glm::vec2 at, glm::vec2 to, float lerp);

class DragLimited : public engine::Component {
public:
    bool ActiveNodeControllerCheck = false;
    float ItemMoveSpeed = 1;
    /// The area the finger must stay in (see pointer_space.h).
    engine::Ref<engine::Object> LimitedRectArea;

    static void Describe(auto& s) {
        s.Field("ActiveNodeControllerCheck", &DragLimited::ActiveNodeControllerCheck)
            .Field("ItemMoveSpeed", &DragLimited::ItemMoveSpeed)
            .Field("LimitedRectArea", &DragLimited::LimitedRectArea);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    glm::vec2 PointerWorld() const;
    bool InArea(glm::vec2 pixel) const;
    engine::Routine Follow();

    float LerpNum = 0;
    glm::vec2 DragPoint{0, 0};
    glm::vec2 BeginDragPoint{0, 0};
    engine::Handle follow_;
};

}  // namespace modes::TovikToolScripts
