#pragma once
// The shared overlays (the spotlight tip, the input mask) stay across scene changes, but what they wait
// for belongs to the screen that asked for them: they end when a scene change begins.
#include <functional>

#include "engine/core/lifetime.h"

namespace engine {
class Runtime;
}

namespace framework {

/// Runs `ended` each time a scene change begins (StartEnterScene), for as long as `owner` lives.
void OnSceneChangeBegins(engine::Runtime& runtime, engine::Lifetime& owner, std::function<void()> ended);

}  // namespace framework
