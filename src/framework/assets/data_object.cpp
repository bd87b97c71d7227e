/*
 * Binds data objects to entities and turns the load messages of those entities into held assets
 * and scene instances. Binding creates the entity and then calls the subclass hook, where an entry
 * subscribes to its own messages and a group writes down the names of its entries. A load message
 * fills Asset, which Build turns into an instance when the scene hooks ask for one. The template
 * library and the two roots sit in a per-runtime slot and must be set before an instance can be
 * placed.
 */
#include "framework/assets/data_object.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/asset_components.h"
#include "framework/assets/asset_kinds.h"
#include "framework/init/init_dispatcher.h"
#include "framework/scenes/scene_management_system.h"

namespace framework {
namespace {

/// Keeps bound objects for the run, in binding order.
struct BoundDataObjects {
    std::vector<std::shared_ptr<DataObjectEntity>> objects;
};

// One per runtime, shared by its template entries; the getters give null for whatever has not been
// set yet.
struct TemplateSlot {
    engine::content::TemplateLibrary* library = nullptr;
    engine::Ref<engine::Object> gameRoot;
    engine::Ref<engine::Object> uiRoot;
};

}  // namespace

void DataObjectEntity::InitEntity(engine::Runtime& runtime) {
    // A refused object stays unbound, so refused_ is what keeps a later call from logging the same
    // error again.
    if (!entity_.null() || runtime_ || refused_) return;
    std::optional<FixedText128> text = FixedText128::From(name_);
    if (!text) {
        refused_ = true;
        engine::log::Error("data object '{}' has a name of {} bytes, over the {} an entity name holds; it is not bound",
                           name_, name_.size(), FixedText128::kCapacity);
        return;
    }
    // These members and the name come before InitEntityComponents because the overrides use
    // manager, entity() and runtime_.
    runtime_ = &runtime;
    manager = &runtime.world();
    entity_ = manager->Create();
    manager->Add(entity_, NameCpn{*text});
    // This shared pointer is what keeps the object alive for the run. shared_from_this throws if
    // no shared_ptr owns the object.
    runtime.Slot<BoundDataObjects>().objects.push_back(shared_from_this());
    InitEntityComponents();
}

// ---- AddressableAsset

void AddressableAsset::InitEntityComponents() {
    // The flag is copied here, so changing persistent after binding does not reach the component.
    manager->Add(entity(), AddressableAssetDataCpn{persistent});
    // The subscription lasts as long as the runtime, so it holds the object weakly and does
    // nothing once the object is gone.
    std::weak_ptr<DataObjectEntity> weak = weak_from_this();
    const engine::ecs::Entity self = entity();
    runtime_->broker()
        .Receive<EventMessage>()
        .Where([self](const EventMessage& m) {
            return m.senderEntity == self && (m.type == EventType::AssetsLoaded || m.type == EventType::AssetsReleased);
        })
        .Subscribe(
            runtime_->lifetime(),
            [weak](const EventMessage& m) {
                auto me = std::static_pointer_cast<AddressableAsset>(weak.lock());
                if (!me) return;
                if (m.type == EventType::AssetsLoaded)
                    me->OnLoadToMemory(m);
                else
                    me->OnReleaseFromMemory(m);
            },
            "asset entry " + name());
}

void AddressableAsset::OnLoadToMemory(const EventMessage& message) {
    Asset = message.passingObject;
}

void AddressableAsset::OnReleaseFromMemory(const EventMessage&) {
    // Drops only this entry's hold; a holder that copied the shared pointer keeps the asset alive.
    Asset = {};
}

// ---- AddressableAsset_Template

void AddressableAsset_Template::SetRoots(engine::Runtime& runtime, engine::Object* gameRoot, engine::Object* uiRoot) {
    auto& slot = runtime.Slot<TemplateSlot>();
    slot.gameRoot = gameRoot;
    slot.uiRoot = uiRoot;
}

engine::Object* AddressableAsset_Template::GameRoot(engine::Runtime& runtime) {
    return runtime.Slot<TemplateSlot>().gameRoot.get();
}

engine::Object* AddressableAsset_Template::UiRoot(engine::Runtime& runtime) {
    return runtime.Slot<TemplateSlot>().uiRoot.get();
}

void AddressableAsset_Template::SetLibrary(engine::Runtime& runtime, engine::content::TemplateLibrary* templates) {
    runtime.Slot<TemplateSlot>().library = templates;
}

engine::content::TemplateLibrary* AddressableAsset_Template::Library(engine::Runtime& runtime) {
    return runtime.Slot<TemplateSlot>().library;
}

std::unique_ptr<engine::Object> AddressableAsset_Template::Build() const {
    auto tpl = Asset.As<TemplateAsset>();
    if (!tpl) throw engine::ContentError("template entry '" + name() + "': its asset is not a template");
    engine::content::TemplateLibrary* library = runtime_->Slot<TemplateSlot>().library;
    if (!library) throw engine::UsageError("template entry '" + name() + "': no template library is set");
    return library->Build(tpl->expanded);
}

void AddressableAsset_Template::OnLoadToMemory(const EventMessage& message) {
    // The base call must come first, since it sets the Asset that Build reads.
    AddressableAsset::OnLoadToMemory(message);
    // A persistent entry's first instance stands at the top of the tree for the run; its panels authored
    // inactive get their ordered initialisation as a scene's instances do.
    if (persistent) InitDispatcher::PostTree(*runtime_, runtime_->root().AddChild(Build()));
}

void AddressableAsset_Template::OnLoadToScene() {
    // With go emptied, control falls through to the build below instead of reusing the old
    // instance.
    if (go && forceReset) {
        go->Destroy();
        go.Reset();
    }
    if (go) {
        // Last among the siblings: with 4 children the index is 3.
        go->SetSiblingIndex(static_cast<int>(go->parent()->childCount()) - 1);
        return;
    }
    // An entry the settings never listed has no entity and no runtime: say so rather than place nothing.
    if (!bound()) throw engine::ContentError("template entry '" + name() + "' is not listed in the settings' Assets");
    engine::Object* parent = nullptr;
    switch (rootType) {
        case TemplateRootType::Sprite:
            parent = GameRoot(*runtime_);
            break;
        case TemplateRootType::Ui:
            parent = UiRoot(*runtime_);
            break;
        default:
            throw std::out_of_range("template entry '" + name() + "': root type " +
                                    std::to_string(static_cast<int>(rootType)) + " is neither Ui nor Sprite");
    }
    // Checked before Build, so a missing root leaves go empty and no instance without a parent.
    if (!parent)
        throw engine::UsageError("template entry '" + name() + "': the " +
                                 (rootType == TemplateRootType::Ui ? "UiRoot" : "GameRoot") + " is not set");
    go = parent->AddChild(Build());
    // Panels authored inactive get their ordered initialisation too.
    InitDispatcher::PostTree(*runtime_, *go);
}

void AddressableAsset_Template::OnDestroyFromScene() {
    if (!go) return;
    // Entries are matched by object identity, nested groups included. With no current scene the
    // instance is always destroyed.
    if (auto current = SceneManagementSystem::CurrentScene(*runtime_)) {
        for (const auto& entry : current->GetChildAssets())
            if (entry.get() == this) return;  // the new scene shares the instance
    }
    go->Destroy();
    go.Reset();
}

// ---- AddressableAssetGroup

namespace {
void CollectAssets(const AddressableAssetGroup& group, std::vector<std::shared_ptr<AddressableAsset>>& out,
                   std::unordered_set<const void*>& seen) {
    // Groups and entries share one set of addresses. Marking the group before descending ends
    // cycles: if G holds A, B and child H, and H holds B, C and child G, the result is A, B, C.
    if (!seen.insert(&group).second) return;  // a group nested in itself adds nothing more
    for (const auto& a : group.childAssets)
        if (a && seen.insert(a.get()).second) out.push_back(a);
    for (const auto& g : group.childGroups)
        if (g) CollectAssets(*g, out, seen);
}
}  // namespace

std::vector<std::shared_ptr<AddressableAsset>> AddressableAssetGroup::GetChildAssets() const {
    std::vector<std::shared_ptr<AddressableAsset>> out;
    std::unordered_set<const void*> seen;
    CollectAssets(*this, out, seen);
    return out;
}

void AddressableAssetGroup::InitEntityComponents() {
    manager->Add(entity(), AddressableAssetGroupDataCpn{});
    RelatedEntityNames1 names;
    // The list is flattened and taken once, so entries added to the group after binding are not in
    // the buffer. Null children are already filtered out.
    for (const auto& a : GetChildAssets()) {
        // An entry whose name does not fit can never be bound, so there is nothing to look for.
        if (auto text = FixedText128::From(a->name())) names.items.push_back({*text});
    }
    manager->Add(entity(), std::move(names));
}

}  // namespace framework
