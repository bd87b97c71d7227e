#pragma once
// The lock after a wrong tap on a level's picture, shared by the play screens: the error sound, a miss
// marker at the tap whose fill runs down from 1 to 0, and no judging until the time has run out.
//
//   if (!lock.locked()) lock.Miss(*this, object(), errorTemplate, pos, setting.GameErrorSuspendTime);
//
// The marker is a template; the first Fillable on it or below it (a Filled image) shows the countdown.
// The countdown runs on game time, once per frame, and ends with the owning component: destroying the
// owner mid-lock leaves nothing running. Main thread only.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace modes {

class ErrorLock {
public:
    bool locked() const { return locked_; }

    /// Starts a miss: sound, marker from `markerTemplate` under `parent` at world position `pos`, fill 1,
    /// locked for `seconds`. Does nothing and returns false while locked. An empty template shows no
    /// marker; the lock still holds.
    bool Miss(engine::Component& owner, engine::Object& parent, const std::string& markerTemplate, glm::vec2 pos,
              float seconds);

    /// The fill a countdown shows `elapsed` seconds into a lock of `seconds` (1 at the start, 0 at the end).
    static float FillAt(float elapsed, float seconds);

private:
    bool locked_ = false;
    float elapsed_ = 0;
    engine::Ref<engine::Object> marker_;
    engine::Handle countdown_;
};

}  // namespace modes
