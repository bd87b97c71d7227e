#pragma once
// Rub a picture away: frost on a window, dust on a painting, a scratch card. Every drag across `rubItem`
// adds the finger's path, times `ShowSpeed`, to the distance rubbed (in authored pixels, a hundredth of a
// world unit, so that a rub is the same on every screen); `OnRubbing` runs on every move. When a drag ends
// with `MainDistance` rubbed in all, the picture stops taking touches and `RubFinishedAction` runs. The
// distance adds up over several drags, and starts from nothing on each visit.
//
// Let `RubFinishedAction` call an item that saves (a PuzzleGameNormalItem that takes the frost away and
// shows what was under it), so the window stays clean when the player comes back:
//
//   - name: frost
//     at: [1, 1.5]
//     SpriteRenderer: {sprite: scenery/frost}
//     BoxCollider2D: {size: [2, 1.6]}
//     DragRub: {rubItem: ., MainDistance: 1500, ShowSpeed: 1, RubFinishedAction:
//     [../window_clean:PuzzleGameNormalItem.ChangeStatus]}
//
// Handlers are added before the tool's first frame and end with it. Main thread only.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

/// Authored pixels per world unit.
inline constexpr float kPixelsPerUnit = 100;

class DragRub : public engine::Component {
public:
    engine::Ref<engine::Object> rubItem;
    float MainDistance = 1000;
    float ShowSpeed = 1;
    engine::CallbackList<> RubFinishedAction;
    engine::CallbackList<> OnRubbing;

    float curDistance() const { return curDistance_; }

    static void Describe(auto& s) {
        s.Field("rubItem", &DragRub::rubItem)
            .Field("MainDistance", &DragRub::MainDistance)
            .Field("ShowSpeed", &DragRub::ShowSpeed)
            .Field("RubFinishedAction", &DragRub::RubFinishedAction)
            .Field("OnRubbing", &DragRub::OnRubbing);
    }

protected:
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    glm::vec2 oldPosi_{0, 0};
    float curDistance_ = 0;
};

}  // namespace modes::TovikToolScripts
