#pragma once
// The game's start hooks: run once, after the first scene has been placed. No order among them is
// relied on, and none calls another.
#include "data/save/save_handler.h"

namespace engine {
class Runtime;
}

namespace app {

/// MainThreadDispatcher::CheckInstance, TransformWorldPositionLinker::init, the advertisements' Init,
/// GameSetting::OnGameStart, InitDispatcher::CheckInstance and SaveHandler::Initialize(save). What the
/// save store throws (SaveUnreadableError) goes to the caller, after the hooks before it have run.
void RunStartHooks(engine::Runtime& runtime, data::SaveOptions save);

}  // namespace app
