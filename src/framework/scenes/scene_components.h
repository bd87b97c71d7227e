#pragma once
// The entity components of scene definitions, besides those of a group (asset_components.h).
#include <cstdint>

#include "engine/entities/entity.h"
#include "engine/entities/world.h"
#include "framework/assets/fixed_text.h"

namespace framework {

enum class SceneState : std::int32_t { Unloaded = 0, Loading = 1, Loaded = 2, Instantiated = 3 };

/// Recomputed when the current scene finishes loading; both false at binding.
struct SceneDataCpn {
    bool isCurrentScene = false;
    bool isCurrentRelatedScene = false;
    friend bool operator==(const SceneDataCpn&, const SceneDataCpn&) = default;
};

struct SceneStateCpn {
    SceneState state = SceneState::Unloaded;
};

/// Element of a scene's buffer of related-scene names not yet resolved.
struct RelatedEntityNameBuffer_2 {
    FixedText128 name;
};

/// Element of a scene's buffer of related-scene entities.
struct RelatedEntityBuffer_2 {
    engine::ecs::Entity entity;
    friend bool operator==(const RelatedEntityBuffer_2&, const RelatedEntityBuffer_2&) = default;
};

using RelatedEntityNames2 = engine::ecs::DynamicBuffer<RelatedEntityNameBuffer_2>;
using RelatedEntities2 = engine::ecs::DynamicBuffer<RelatedEntityBuffer_2>;

}  // namespace framework
