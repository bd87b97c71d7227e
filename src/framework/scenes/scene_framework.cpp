/*
 * Wires the scene systems into a runtime and gives authored objects their entities, registering
 * those that are scenes.
 */
#include "framework/scenes/scene_framework.h"

#include "engine/runtime/runtime.h"
#include "framework/assets/addressable_system.h"
#include "framework/scenes/related_entity_search_system.h"
#include "framework/scenes/scene_management_system.h"

namespace framework {
namespace {
struct SceneSystemsInstalled {
    bool done = false;
};
}  // namespace

void InstallSceneSystems(engine::Runtime& runtime) {
    // The flag lives in the runtime's slot, not in a static, so a second runtime gets its own
    // systems.
    auto& installed = runtime.Slot<SceneSystemsInstalled>();
    if (installed.done) return;
    installed.done = true;
    auto& group = runtime.world().Group(engine::Runtime::kInitializationGroup);
    group.Add<RelatedEntitySearchSystem>();
    group.Add<AddressableSystem>(runtime);
    group.Add<SceneManagementSystem>(runtime);
}

void BindDataObjects(engine::Runtime& runtime, const std::vector<std::shared_ptr<DataObjectEntity>>& assets) {
    for (const auto& object : assets) {
        if (!object) continue;
        object->InitEntity(runtime);
        // Binding comes first because EnterScene refuses a scene whose entity is null. Objects
        // that are not a SceneInfo are only bound.
        if (auto scene = std::dynamic_pointer_cast<SceneInfo>(object))
            SceneManagementSystem::RegisterScene(runtime, scene);
    }
}

}  // namespace framework
