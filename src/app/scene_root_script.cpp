/*
 * Sets up what outlives the first scene and decides what the back key does. OnCreate hands over
 * the template parents, starts analytics and subscribes a check to the runtime's update; that
 * check calls OnBackKey, which looks at the current scene and either asks the platform to exit or
 * opens a dialog. The dialog's OK runs BackToHome, which looks the scene up afresh.
 */
#include "app/scene_root_script.h"

#include <algorithm>

#include "ads/my_dorrin_sdk_manager.h"
#include "app/dialogs.h"
#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/language/language_manager.h"
#include "data/settings/game_setting.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/data_object.h"
#include "framework/scenes/scene_management_system.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace app {

void SceneRootScript::OnCreate() {
    engine::Runtime& rt = runtime();
    framework::AddressableAsset_Template::SetRoots(rt, GameRoot.get(), UiRoot.get());
    ads::MyDorrinSDKManager::InitAnalystic(rt);
    // Bound to the runtime's lifetime, not this component's, so the lambda captures the runtime
    // and must not capture this.
    rt.scheduler().EveryUpdate().Subscribe(rt.lifetime(), [&rt] {
        if (engine::input::Touches::Of(rt).backHeld()) OnBackKey(rt);
    });
}

void SceneRootScript::OnBackKey(engine::Runtime& runtime) {
    auto scene = framework::SceneManagementSystem::CurrentScene(runtime);
    if (!scene) return;
    if (std::find(sceneInfoName.begin(), sceneInfoName.end(), scene->name()) != sceneInfoName.end()) {
        platform_sdk::KelvraSDKManager::Of(runtime).ExitGame();
        return;
    }
    // The dialog takes its texts from the settings' table, so without settings the key does
    // nothing here.
    auto settings = data::GameSetting::Main(runtime);
    if (!settings) return;
    const auto& lang = data::LanguageManager::Of(runtime);
    const auto& table = settings->table;
    ShowMessage(runtime, {.title = table.GetString(lang, data::TextType::CheckTitle_BackHome),
                          .message = table.GetString(lang, data::TextType::CheckMsg_BackHome),
                          .btnOkStr = table.GetString(lang, data::TextType::CheckOK),
                          .btnCancelStr = table.GetString(lang, data::TextType::CheckCancel),
                          .btnOKAction = [&runtime] { BackToHome(runtime); }});
}

void SceneRootScript::BackToHome(engine::Runtime& runtime) {
    // Asked again rather than passed in from OnBackKey, because the scene may have changed while
    // the dialog was open.
    auto scene = framework::SceneManagementSystem::CurrentScene(runtime);
    // The timed round has no level of its own: it goes where its own back button goes.
    if (scene && scene->name() == kTimedRoundScene) return data::TargetFindingGameSetting::BackToHome(runtime);
    // With no level entered since start-up there is nowhere to return to: OK only closes.
    if (auto level = data::LevelTitleInfo::currentLevel(runtime)) level->BackToHome();
}

}  // namespace app
