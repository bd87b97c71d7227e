/*
 * Gives a scene definition its entity components and passes instantiation and destruction on to
 * its entries, so that one failing entry does not stop the rest.
 */
#include "framework/scenes/scene_info.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/entities/world.h"
#include "framework/scenes/scene_components.h"

namespace framework {
namespace {

template <class F>
void EachGuarded(const std::vector<std::shared_ptr<AddressableAsset>>& entries, F call) {
    for (const auto& entry : entries) {
        try {
            call(*entry);
        } catch (const std::exception& e) {
            engine::log::Error("{}", entry->name());
            engine::log::Error("{}", e.what());
        }
    }
}

}  // namespace

void SceneInfo::InitEntityComponents() {
    AddressableAssetGroup::InitEntityComponents();
    // SceneManagementSystem finds scenes by this component and adds their state and related-entity
    // buffer itself.
    manager->Add(entity(), SceneDataCpn{});
    RelatedEntityNames2 names;
    // Names are stored because a related scene may not be bound yet. One that FixedText128 cannot
    // hold is left out and so never becomes related.
    for (const auto& scene : relatedScenes)
        if (scene)
            if (auto text = FixedText128::From(scene->name())) names.items.push_back({*text});
    manager->Add(entity(), std::move(names));
}

void SceneInfo::Instantiate() {
    auto entries = GetChildAssets();
    // Sorts a local copy: orders 2, 0, 0 run as the two zeros in their list order, then 2.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->InstantiateOrder() < b->InstantiateOrder(); });
    EachGuarded(entries, [](AddressableAsset& entry) { entry.OnLoadToScene(); });
}

void SceneInfo::Destroy() {
    EachGuarded(GetChildAssets(), [](AddressableAsset& entry) { entry.OnDestroyFromScene(); });
}

}  // namespace framework
