#pragma once
// The entity components of asset entries and groups. They are plain values; the AddressableSystem and the
// scene systems drive loading through them (see addressable_system.h for who adds which).
#include <cstdint>
#include <vector>

#include "engine/entities/entity.h"
#include "engine/entities/world.h"
#include "framework/assets/fixed_text.h"

namespace framework {

/// Every bound data object: its name.
struct NameCpn {
    FixedText128 name;
};

/// Asset entries: the entry marker; persistent entries are always wanted.
struct AddressableAssetDataCpn {
    bool persistent = false;
};

/// Groups and scene definitions: the group marker.
struct AddressableAssetGroupDataCpn {};

/// Element of a group's buffer of child entry names not yet resolved into entities.
struct RelatedEntityNameBuffer_1 {
    FixedText128 name;
};

/// Element of an entity buffer: on a group, its entries; on an entry, the groups that want it.
struct RelatedEntityBuffer_1 {
    engine::ecs::Entity entity;
    friend bool operator==(const RelatedEntityBuffer_1&, const RelatedEntityBuffer_1&) = default;
};

/// The components that hold those buffers.
using RelatedEntityNames1 = engine::ecs::DynamicBuffer<RelatedEntityNameBuffer_1>;
using RelatedEntities1 = engine::ecs::DynamicBuffer<RelatedEntityBuffer_1>;

/// Load state of an entry or a group.
enum class LoadState : std::int32_t { Unloaded = 0, Loading = 1, Loaded = 2, Error = 3 };

struct AssetLoadingStateCpn {
    LoadState state = LoadState::Unloaded;
};

/// Load progress of an entry or a group, 0 to 1.
struct ProgressCpn {
    float progress = 0;
};

/// Request: load this group. Stays until the group is Loaded; addTime is the world's elapsed game time
/// when the request was made.
struct AddressableAssetGroupNeedLoadTag {
    double addTime = 0;
};

/// Request: release this group. Stays until the group is Unloaded.
struct AddressableAssetGroupNeedReleaseTag {
    double addTime = 0;
};

}  // namespace framework
