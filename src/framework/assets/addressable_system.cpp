/*
 * Loads and releases assets by reference, driven by request tags on group entities.
 * RelatedEntities1 is used in both directions: on a group it lists the entries, on an entry the
 * groups that want it. LoadGroups and ReleaseGroups only edit those referrer lists and the group's
 * own state; UpdateEntries then starts or drops the real loads to match, and groups read the
 * entries' progress back on the next pass. Jobs scheduled after the walks add missing parts and
 * settle opposing requests.
 */
#include "framework/assets/addressable_system.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "framework/assets/asset_components.h"

namespace framework {

using engine::ecs::CommandBuffer;
using engine::ecs::Entity;
using engine::ecs::World;

// The time matters only when a release request sits on the same group, where SettleConflicts
// compares the two.
void RequestLoad(World& world, Entity group, double time) {
    world.Set(group, AddressableAssetGroupNeedLoadTag{time});
}

void RequestRelease(World& world, Entity group, double time) {
    world.Set(group, AddressableAssetGroupNeedReleaseTag{time});
}

namespace {

// Gives every entity that carries Marker and lacks Part a fresh Part.
template <class Marker, class Part>
engine::ecs::Job AddMissing(Part fresh) {
    return [fresh](const World& world, CommandBuffer& commands) {
        world.Each<const Marker>([&](Entity e, const Marker&) {
            // Without this check the job would put a running load back to Unloaded and empty the
            // referrer lists on each pass.
            if (!world.Has<Part>(e)) commands.Add(e, fresh);
        });
    };
}

// A load and a release request on one entity: the newer wins, a tie keeps the load.
void SettleConflicts(const World& world, CommandBuffer& commands) {
    // While both tags are present neither group walk touches the group, so a contested request
    // waits until one tag is gone.
    world.Each<const AddressableAssetGroupNeedLoadTag, const AddressableAssetGroupNeedReleaseTag>(
        [&](Entity e, const AddressableAssetGroupNeedLoadTag& load,
            const AddressableAssetGroupNeedReleaseTag& release) {
            if (release.addTime > load.addTime)
                commands.Remove<AddressableAssetGroupNeedLoadTag>(e);
            else
                commands.Remove<AddressableAssetGroupNeedReleaseTag>(e);
        });
}

}  // namespace

// The group walks come before UpdateEntries so that a reference added or removed in this pass
// starts or drops the asset in the same pass.
void AddressableSystem::OnUpdate(World& world, const engine::ecs::FrameTime&) {
    LoadGroups(world);
    ReleaseGroups(world);
    UpdateEntries(world);

    Schedule(AddMissing<AddressableAssetDataCpn>(RelatedEntities1{}));
    Schedule(AddMissing<AddressableAssetDataCpn>(ProgressCpn{0}));
    Schedule(AddMissing<AddressableAssetDataCpn>(AssetLoadingStateCpn{LoadState::Unloaded}));
    Schedule(SettleConflicts);
    Schedule(AddMissing<AddressableAssetGroupDataCpn>(RelatedEntities1{}));
    Schedule(AddMissing<AddressableAssetGroupDataCpn>(ProgressCpn{0}));
    Schedule(AddMissing<AddressableAssetGroupDataCpn>(AssetLoadingStateCpn{LoadState::Unloaded}));
}

// The request tag is what keeps a group moving: it stays on through Unloaded, Loading and Error,
// and is removed in the pass after the group became Loaded.
void AddressableSystem::LoadGroups(World& world) {
    CommandBuffer& commands = Commands();
    world.Each<const AddressableAssetGroupNeedLoadTag, ProgressCpn, AssetLoadingStateCpn, const RelatedEntities1>(
        [&](Entity group, const AddressableAssetGroupNeedLoadTag&, ProgressCpn& progress, AssetLoadingStateCpn& state,
            const RelatedEntities1& entries) {
            if (world.Has<AddressableAssetGroupNeedReleaseTag>(group)) return;  // settled at the end of the pass
            switch (state.state) {
                case LoadState::Unloaded: {
                    for (const RelatedEntityBuffer_1& entry : entries.items) {
                        auto* referrers = world.TryGet<RelatedEntities1>(entry.entity);
                        if (!referrers) {
                            // The entry was bound lately and has no parts yet: start over next pass.
                            state.state = LoadState::Error;
                            return;
                        }
                        // A retry after Error walks the entries again, and those before the
                        // failing one already list this group; the check keeps one mention per
                        // group.
                        if (std::find(referrers->items.begin(), referrers->items.end(), RelatedEntityBuffer_1{group}) ==
                            referrers->items.end())
                            referrers->items.push_back({group});
                    }
                    state.state = LoadState::Loading;
                    // Falls through so that a group whose entries were all loaded for other groups
                    // becomes Loaded at once.
                    [[fallthrough]];
                }
                case LoadState::Loading: {
                    std::size_t loaded = 0;
                    float sum = 0;
                    for (const RelatedEntityBuffer_1& entry : entries.items) {
                        const auto* s = world.TryGet<AssetLoadingStateCpn>(entry.entity);
                        const auto* p = world.TryGet<ProgressCpn>(entry.entity);
                        if (!s || !p) {
                            state.state = LoadState::Error;
                            return;
                        }
                        if (s->state == LoadState::Loaded) {
                            ++loaded;
                            sum += 1;
                        } else {
                            // A failed entry counts with progress 0, so the group stays in Loading
                            // while UpdateEntries tries that entry again.
                            sum += p->progress;
                        }
                    }
                    // A group without entries is Loaded here (0 == 0), which also keeps the
                    // division below from a zero size.
                    if (loaded == entries.items.size()) {
                        state.state = LoadState::Loaded;
                        progress.progress = 1;
                    } else {
                        // With three entries, one Loaded, one at 0.5 and one at 0, this is 1.5 / 3
                        // = 0.5.
                        progress.progress = sum / static_cast<float>(entries.items.size());
                    }
                    break;
                }
                case LoadState::Loaded:
                    commands.Remove<AddressableAssetGroupNeedLoadTag>(group);
                    break;
                case LoadState::Error:
                    // Error lasts one pass; with the tag still on, the next pass starts over from
                    // Unloaded.
                    state.state = LoadState::Unloaded;
                    break;
            }
        });
}

// A release takes two passes: the first gives up the references and sets Unloaded, the second
// finds Unloaded and removes the tag.
void AddressableSystem::ReleaseGroups(World& world) {
    CommandBuffer& commands = Commands();
    world.Each<const AddressableAssetGroupNeedReleaseTag, AssetLoadingStateCpn, const RelatedEntities1>(
        [&](Entity group, const AddressableAssetGroupNeedReleaseTag&, AssetLoadingStateCpn& state,
            const RelatedEntities1& entries) {
            if (world.Has<AddressableAssetGroupNeedLoadTag>(group)) return;
            if (state.state == LoadState::Unloaded) {
                commands.Remove<AddressableAssetGroupNeedReleaseTag>(group);
                return;
            }
            // Only this group's mention goes; an entry that another group also lists stays wanted
            // and keeps its asset.
            for (const RelatedEntityBuffer_1& entry : entries.items)
                if (auto* referrers = world.TryGet<RelatedEntities1>(entry.entity))
                    std::erase(referrers->items, RelatedEntityBuffer_1{group});
            state.state = LoadState::Unloaded;
        });
}

// Makes each entry's load follow its referrers, one state change per pass. assetsHandlerDic holds
// the load from the moment it starts until the entry is released or fails.
void AddressableSystem::UpdateEntries(World& world) {
    // Messages go out after the walk, in order, so that receivers may change the world freely.
    std::vector<EventMessage> out;
    auto report = [&](EventType type, Entity entry, const NameCpn& name, AnyObject asset = {}) {
        EventMessage m;
        m.type = type;
        m.senderName = name.name.str();
        m.senderEntity = entry;
        m.passingObject = std::move(asset);
        out.push_back(std::move(m));
    };
    // Does nothing for an entry without a load, so each branch can call it without checking first.
    auto drop = [&](Entity entry) {
        auto it = assetsHandlerDic.find(entry);
        if (it == assetsHandlerDic.end()) return;
        it->second->Release();
        assetsHandlerDic.erase(it);
    };

    world.Each<const RelatedEntities1, AssetLoadingStateCpn, ProgressCpn, const AddressableAssetDataCpn, const NameCpn>(
        [&](Entity entry, const RelatedEntities1& referrers, AssetLoadingStateCpn& state, ProgressCpn& progress,
            const AddressableAssetDataCpn& data, const NameCpn& name) {
            // A persistent entry loads without any group and stays loaded when its last referrer
            // goes.
            const bool wanted = !referrers.items.empty() || data.persistent;
            switch (state.state) {
                case LoadState::Unloaded:
                    if (!wanted) break;
                    drop(entry);
                    assetsHandlerDic[entry] = AssetKinds::Of(runtime_).Load(name.name.view());
                    state.state = LoadState::Loading;
                    break;
                case LoadState::Loading: {
                    auto it = assetsHandlerDic.find(entry);
                    AssetLoad* load = it == assetsHandlerDic.end() ? nullptr : it->second.get();
                    // Covers a load that lost its last referrer midway, so receivers can get
                    // AssetsReleased for an entry that never reported AssetsLoaded.
                    if (!wanted || !load) {
                        drop(entry);
                        progress.progress = 0;
                        state.state = LoadState::Unloaded;
                        report(EventType::AssetsReleased, entry, name);
                    } else if (!load->done()) {
                        progress.progress = load->progress();
                    } else if (load->failed()) {
                        // A failure is also reported as AssetsReleased. If the entry is still
                        // wanted, the next pass sets Unloaded and the one after that loads again.
                        drop(entry);
                        progress.progress = 0;
                        state.state = LoadState::Error;
                        report(EventType::AssetsReleased, entry, name);
                    } else {
                        progress.progress = 1;
                        state.state = LoadState::Loaded;
                        // The load stays in assetsHandlerDic after its result is handed out; it is
                        // released only once the entry is no longer wanted.
                        report(EventType::AssetsLoaded, entry, name, load->result());
                    }
                    break;
                }
                case LoadState::Loaded:
                    if (wanted) break;
                    progress.progress = 0;
                    state.state = LoadState::Unloaded;
                    drop(entry);
                    report(EventType::AssetsReleased, entry, name);
                    break;
                case LoadState::Error:
                    state.state = LoadState::Unloaded;
                    break;
            }
        });

    // A request made by a receiver reaches the group walks in a later pass, as those of this one
    // are over.
    for (const EventMessage& m : out) runtime_.broker().Publish(m);
}

}  // namespace framework
