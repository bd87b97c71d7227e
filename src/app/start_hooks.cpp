/*
 * Runs six set-up calls in one go on the given runtime. The save options are moved into the last
 * one, so an exception from the save store leaves the other five done.
 */
#include "app/start_hooks.h"

#include "ads/advertisment_manager.h"
#include "data/settings/game_setting.h"
#include "framework/entities/transform_world_position_linker.h"
#include "framework/init/init_dispatcher.h"

namespace app {

void RunStartHooks(engine::Runtime& runtime, data::SaveOptions save) {
    framework::MainThreadDispatcher::CheckInstance(runtime);
    framework::TransformWorldPositionLinker::init(runtime);
    ads::AdvertismentManager::Of(runtime).Init();
    data::GameSetting::OnGameStart(runtime);
    framework::InitDispatcher::CheckInstance(runtime);
    data::SaveHandler::Of(runtime).Initialize(std::move(save));
}

}  // namespace app
