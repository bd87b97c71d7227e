#pragma once
// Tilt the phone: each frame the device's acceleration says how the phone is held (`state`), and when it
// comes to be held as `targetState` the node `NC` is asked to decide. Within `checkAngle` g (0 to 1) of
// level, the first of these that holds is the state:
//
//   a.y <= -c  StandHomeDown              upright, as the game is played
//   a.y >=  c  StandHomeUp                upside down
//   a.z <= -c  LyDownFacingSky            lying on its back
//   a.z >=  c  LyDownFacingGround         lying on its face
//   a.x <= -c  LyDownFacingSkyTurnLeft    turned on its left side
//   a.x >=  c  LyDownFacingSkyTurnRight   turned on its right side
//   otherwise  Null
//
// It is also asked on the first frame, so a phone already held that way counts. What the tilt achieves
// must go through an item that saves, by the node's EventCallbackAction:
//
//   - name: tip_over
//     GravityInduction: {checkAngle: 0.6, NC: ., targetState: LyDownFacingSkyTurnLeft}
//     NodeController: {ExecuteQueueIndex: 1}
//     EventCallbackAction: {callbacks: [../marbles_roll:PuzzleGameNormalItem.ChangeStatus]}
//
// On the desktop the arrow keys turn the phone (docs: README). Give the level something that shows which
// way to tilt, and a hint that names the keys. Main thread only.
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace framework {
class NodeController;
}

namespace modes::TovikToolScripts {

class GravityInduction : public engine::Component {
public:
    enum class MobileFacingState : int {
        Null = 0,
        StandHomeDown = 1,
        StandHomeUp = 2,
        LyDownFacingSky = 3,
        LyDownFacingGround = 4,
        LyDownFacingSkyTurnLeft = 5,
        LyDownFacingSkyTurnRight = 6,
    };

    float checkAngle = 0.5f;
    engine::Ref<framework::NodeController> NC;
    MobileFacingState targetState = MobileFacingState::Null;
    MobileFacingState state = MobileFacingState::Null;

    /// How a phone with acceleration `a` (in g) is held, within `checkAngle` of level.
    static MobileFacingState FacingOf(glm::vec3 a, float checkAngle);

    static void Describe(auto& s) {
        s.Field("checkAngle", &GravityInduction::checkAngle)
            .Field("NC", &GravityInduction::NC)
            .Field("targetState", &GravityInduction::targetState);
    }

protected:
    void OnUpdate(float dt) override;

private:
    bool seen_ = false;
};

}  // namespace modes::TovikToolScripts

namespace engine {
template <>
struct EnumNames<modes::TovikToolScripts::GravityInduction::MobileFacingState> {
    using S = modes::TovikToolScripts::GravityInduction::MobileFacingState;
    static constexpr std::pair<S, const char*> values[] = {
        {S::Null, "Null"},
        {S::StandHomeDown, "StandHomeDown"},
        {S::StandHomeUp, "StandHomeUp"},
        {S::LyDownFacingSky, "LyDownFacingSky"},
        {S::LyDownFacingGround, "LyDownFacingGround"},
        {S::LyDownFacingSkyTurnLeft, "LyDownFacingSkyTurnLeft"},
        {S::LyDownFacingSkyTurnRight, "LyDownFacingSkyTurnRight"},
    };
};
}  // namespace engine
