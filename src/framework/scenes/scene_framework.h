#pragma once
// Start-up of data objects and scenes.
//
//   framework::RegisterContentKinds(runtime, templates);   // "template" and "data" assets (asset_kinds.h)
//   framework::InstallSceneSystems(runtime);                // the entity systems, once per runtime
//   framework::DataObjectLibrary library;                   // authored entries, groups, scenes (content/)
//   library.ReadFolders(contentRoot, {"assets", "scenes"}, runtime.catalog());
//   framework::BindDataObjects(runtime, library.Resolve(settings.Assets));
//   ... one frame later: SceneManagementSystem::EnterScene(runtime, firstScene);
//
// The scene root sets the template parents with AddressableAsset_Template::SetRoots.
#include <memory>
#include <vector>

#include "framework/assets/data_object.h"

namespace engine {
class Runtime;
}

namespace framework {

/// Adds the related-entity search, the AddressableSystem and the SceneManagementSystem to the runtime's
/// initialisation group, in that order. A second call does nothing.
void InstallSceneSystems(engine::Runtime& runtime);

/// Binds each object (InitEntity) in list order and registers each scene definition under its name. A second
/// scene of a name already registered throws ContentError; the objects after it are not bound.
void BindDataObjects(engine::Runtime& runtime, const std::vector<std::shared_ptr<DataObjectEntity>>& assets);

}  // namespace framework
