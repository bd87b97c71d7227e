#pragma once
// Loads and releases the assets of asset entries by reference counting. A group is wanted by putting an
// AddressableAssetGroupNeedLoadTag on its entity (the scene manager does so); the system then registers the
// group as a referrer of each of its entries, loads every entry that has a referrer or is persistent,
// reports each finished load with AssetsLoaded and each release (or failure) with AssetsReleased to the
// entry, keeps each group's state and progress, and releases entries that nobody wants any more.
//
// One pass per update of the runtime's initialisation group:
//   on the main thread: group loading, group releasing, entries (every loader call and every message);
//   on workers: give entries and groups their missing buffers, progress and state, and settle conflicting
//   requests (the newer wins; a tie keeps the load). Their changes go through the group's command buffer,
//   so they take effect at the end of the pass: an object bound in frame N takes part from frame N + 2.
//
// A group that becomes Loading is looked at again in the same pass, so a group whose entries are all loaded
// (or that has none) is Loaded in the first pass after its request. A failed load publishes AssetsReleased,
// waits one pass in Error and is tried again while the entry is wanted; the loader logs the failure (once
// per address), this system logs nothing.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/entities/system.h"
#include "framework/assets/asset_kinds.h"
#include "framework/messages/event_message.h"

namespace engine {
class Runtime;
}

namespace framework {

class AddressableSystem final : public engine::ecs::System {
public:
    /// The runtime must outlive the system (the runtime's world owns it).
    explicit AddressableSystem(engine::Runtime& runtime) : runtime_(runtime) {}

    void OnUpdate(engine::ecs::World& world, const engine::ecs::FrameTime& time) override;

private:
    void LoadGroups(engine::ecs::World& world);
    void ReleaseGroups(engine::ecs::World& world);
    void UpdateEntries(engine::ecs::World& world);

    engine::Runtime& runtime_;
    /// The load of each entry that is Loading or Loaded.
    std::unordered_map<engine::ecs::Entity, std::unique_ptr<AssetLoad>> assetsHandlerDic;
};

/// Asks for a group to be loaded, or released, as of `time` (the world's elapsed game time). The request
/// replaces one of the same kind already there.
void RequestLoad(engine::ecs::World& world, engine::ecs::Entity group, double time);
void RequestRelease(engine::ecs::World& world, engine::ecs::Entity group, double time);

}  // namespace framework
