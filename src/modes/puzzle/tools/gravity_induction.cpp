/*
 * Sorts each frame's acceleration into a facing and acts only when the facing changes, so the node
 * is not asked again while the phone stays as it is.
 */
#include "modes/puzzle/tools/gravity_induction.h"

#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "framework/nodes/node_controller.h"

namespace modes::TovikToolScripts {

GravityInduction::MobileFacingState GravityInduction::FacingOf(glm::vec3 a, float c) {
    if (a.y <= -c) return MobileFacingState::StandHomeDown;
    // The order decides between overlapping cases: with c = 0.5, (-0.6, -0.6, 0) is already
    // StandHomeDown by its y.
    if (a.y >= c) return MobileFacingState::StandHomeUp;
    if (a.z <= -c) return MobileFacingState::LyDownFacingSky;
    if (a.z >= c) return MobileFacingState::LyDownFacingGround;
    if (a.x <= -c) return MobileFacingState::LyDownFacingSkyTurnLeft;
    if (a.x >= c) return MobileFacingState::LyDownFacingSkyTurnRight;
    return MobileFacingState::Null;
}

void GravityInduction::OnUpdate(float) {
    const MobileFacingState now = FacingOf(engine::input::Touches::Of(runtime()).acceleration(), checkAngle);
    // Without seen_, a first reading of Null would pass for no change, because state starts as
    // Null.
    if (seen_ && now == state) return;
    seen_ = true;
    state = now;
    if (state == targetState)
        if (auto* node = NC.get()) node->CheckCompletion();
}

}  // namespace modes::TovikToolScripts
