#pragma once
// Swipe to cut: a mostly horizontal swipe across a picture (a rope, a ribbon, a vine) cuts it.
//
// The swipe is measured from where the finger went down on `CutRectTrans` to where it lifted, in that
// object's local units: it cuts when it is at least `TriggerDistance` long and within about 37 degrees of
// the horizontal, either way. Then `CutAction` runs and, unless `IsRepeatTrigger`, the picture stops
// taking touches (one cut only). A vertical swipe, or a short one, does nothing.
//
// The cut itself saves nothing: let `CutAction` call an item that does (a PuzzleGameNormalItem that
// swaps the whole rope for the cut one), so the rope stays cut when the player comes back.
//
//   - name: rope
//     at: [0.5, 2]
//     SpriteRenderer: {sprite: objects/rope}
//     BoxCollider2D: {size: [0.4, 2.4]}
//     CutItem: {CutRectTrans: ., TriggerDistance: 0.8, CutAction: [../rope_cut:PuzzleGameNormalItem.ChangeStatus]}
//
// Handlers are added when the tool is created and end with it. Main thread only.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

/// |cos| of the widest angle to the horizontal that still cuts.
inline constexpr float kCutAlignment = 0.8f;

/// Whether a swipe from `start` to `end` cuts: long enough, and mostly horizontal.
bool IsCut(glm::vec2 start, glm::vec2 end, float triggerDistance);

class CutItem : public engine::Component {
public:
    /// The picture that is swiped; it needs something that takes touches.
    engine::Ref<engine::Object> CutRectTrans;
    bool IsRepeatTrigger = false;
    float TriggerDistance = 1;
    engine::CallbackList<> CutAction;

    glm::vec2 StartPoint{0, 0};
    glm::vec2 EndPoint{0, 0};

    static void Describe(auto& s) {
        s.Field("CutRectTrans", &CutItem::CutRectTrans)
            .Field("IsRepeatTrigger", &CutItem::IsRepeatTrigger)
            .Field("TriggerDistance", &CutItem::TriggerDistance)
            .Field("CutAction", &CutItem::CutAction);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    glm::vec2 LocalPoint(glm::vec2 pixel) const;
};

}  // namespace modes::TovikToolScripts
