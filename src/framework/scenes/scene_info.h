#pragma once
// A scene definition: an asset group whose entries are instantiated together into the running tree, with
// related scenes that are loaded ahead and kept loaded while it is current. SceneManagementSystem drives it.
#include <memory>
#include <vector>

#include "framework/assets/data_object.h"

namespace framework {

class SceneInfo : public AddressableAssetGroup {
public:
    using AddressableAssetGroup::AddressableAssetGroup;

    std::vector<std::shared_ptr<SceneInfo>> relatedScenes;

    /// Calls OnLoadToScene of each entry of GetChildAssets(), by InstantiateOrder ascending (equal orders
    /// keep their GetChildAssets order). An entry that throws is logged (its name, then the error) and the
    /// next goes on.
    virtual void Instantiate();
    /// Calls OnDestroyFromScene of each entry of GetChildAssets() in that order, logging failures likewise.
    virtual void Destroy();

protected:
    /// The group's components, SceneDataCpn (both false) and the buffer of related-scene names.
    void InitEntityComponents() override;
};

}  // namespace framework
