#pragma once
// Several things that can each be picked up, carried and let go, after which they spring back to where
// they lay: keys to try in a lock, pieces to hold against a gap. While carried, a thing sits
// `DragPosiOffset` above the finger (measured in `DragArea`'s units, so the finger does not hide it).
// When it is let go, the NodeController on the thing itself (if any) decides first, so a DistanceCheck
// there sees where it was dropped; then the thing springs back (kBackSeconds) and takes no touches until
// it is back.
//
// The drop saves nothing: let the node's EventCallbackAction call an item that saves (a
// PuzzleGameNormalItem that puts the right key in the lock):
//
//   - name: keys
//     ItemDragAndAutoBack: {DragArea: ../room, DragPosiOffset: 0.3, Items: [key_gold, key_iron]}
//     children:
//       - name: key_gold
//         at: [-1, -2]
//         SpriteRenderer: {sprite: objects/key_gold}
//         BoxCollider2D: {size: [0.8, 0.4]}
//         DistanceCheck: {rectTrans: ., targetRectTrans: ../../lock, maxRedius: 0.4}
//         NodeController: {ExecuteQueueIndex: 1}
//         EventCallbackAction: {callbacks: [../../door_open:PuzzleGameNormalItem.ChangeStatus]}
//       - name: key_iron
//         ...
//   - name: room
//     rect: {size: [7, 9]}
//
// Handlers are added before the tool's first frame and end with it. Main thread only.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

class ItemDragAndAutoBack : public engine::Component {
public:
    static constexpr float kBackSeconds = 0.3f;

    engine::Ref<engine::Object> DragArea;
    float DragPosiOffset = 0;
    std::vector<engine::Ref<engine::Object>> Items;
    /// Set by code: run when a thing is pressed, and when one has been let go.
    std::function<void()> OnBeginDragAction;
    std::function<void()> OnEndDragAction;

    /// The thing being carried, or null.
    engine::Object* CurrentObj() const { return current_.get(); }

    static void Describe(auto& s) {
        s.Field("DragArea", &ItemDragAndAutoBack::DragArea)
            .Field("DragPosiOffset", &ItemDragAndAutoBack::DragPosiOffset)
            .Field("Items", &ItemDragAndAutoBack::Items);
    }

protected:
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    void Carry(engine::Object& item, glm::vec2 pixel);
    void LetGo(std::size_t index);

    engine::Ref<engine::Object> current_;
    /// Where each thing lay when the tool started, in world units.
    std::vector<glm::vec2> BackPoints;
};

}  // namespace modes::TovikToolScripts
