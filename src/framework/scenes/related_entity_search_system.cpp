/*
 * Builds one name-to-entity index per pass and resolves both kinds of name buffer against it, and
 * skips the work when no names are waiting.
 */
#include "framework/scenes/related_entity_search_system.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/assets/asset_components.h"
#include "framework/scenes/scene_components.h"

namespace framework {

using engine::ecs::Entity;
using engine::ecs::World;

namespace {

using NameIndex = std::unordered_map<std::string_view, Entity>;

template <class Names, class Entities>
void Resolve(World& world, const NameIndex& index, engine::ecs::CommandBuffer& commands) {
    world.Each<Names, Entities>([&](Entity e, Names& names, Entities& entities) {
        // With names [A, B] and only A indexed, A's entity is appended and [B] stays.
        std::erase_if(names.items, [&](const auto& element) {
            auto it = index.find(element.name.view());
            if (it == index.end()) return false;
            entities.items.push_back({it->second});
            return true;
        });
        // Removing the component directly would change the entity's storage while Each walks it,
        // so the removal is deferred.
        if (names.items.empty()) commands.Remove<Names>(e);
    });
}

}  // namespace

void RelatedEntitySearchSystem::OnUpdate(World& world, const engine::ecs::FrameTime&) {
    if (world.Count<RelatedEntityNames1>() == 0 && world.Count<RelatedEntityNames2>() == 0) return;
    // The keys are views into the NameCpn components, so the index must not outlive this pass.
    NameIndex index;
    std::as_const(world).Each<const NameCpn>([&](Entity e, const NameCpn& name) {
        index.emplace(name.name.view(), e);  // the first of a name stays
    });
    Resolve<RelatedEntityNames1, RelatedEntities1>(world, index, Commands());
    Resolve<RelatedEntityNames2, RelatedEntities2>(world, index, Commands());
}

}  // namespace framework
