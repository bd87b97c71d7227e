/*
 * Starts a timer at creation, bound to this component, whose firing destroys the object.
 */
#include "modes/common/effect_lifetime.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace modes {

void EffectLifetime::OnCreate() {
    runtime().scheduler().Timer(seconds).Subscribe(*this, [this] { object().Destroy(); });
}

}  // namespace modes
