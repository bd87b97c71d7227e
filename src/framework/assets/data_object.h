#pragma once
// Authored data objects bound to entities of the runtime's entity world: asset entries, asset groups and
// (in framework/scenes) scene definitions. Each object is bound once per run (InitEntity); from then on the
// entity systems drive loading and scene changes through its entity's components, and the object reacts
// to the messages those systems publish.
//
// Objects are made with std::make_shared (they hand themselves to subscriptions and messages) and live for
// the run once bound: binding keeps them in the runtime. Everything here is for the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/entities/entity.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine
namespace engine::ecs {
class World;
}
namespace engine::content {
class TemplateLibrary;
}

namespace framework {

class DataObjectEntity : public std::enable_shared_from_this<DataObjectEntity> {
public:
    explicit DataObjectEntity(std::string name) : name_(std::move(name)) {}
    DataObjectEntity(const DataObjectEntity&) = delete;
    DataObjectEntity& operator=(const DataObjectEntity&) = delete;
    virtual ~DataObjectEntity() = default;

    /// The object's name: the name on its entity, and for asset entries the address of the asset.
    const std::string& name() const { return name_; }

    /// Binds the object to a new entity of runtime.world(), once: a second call does nothing. A name longer
    /// than 126 bytes of UTF-8 cannot be stored on the entity; it is refused with an error naming it (once),
    /// and the object stays unbound.
    void InitEntity(engine::Runtime& runtime);

    /// Its entity; the null handle until bound.
    engine::ecs::Entity entity() const { return entity_; }
    bool bound() const { return runtime_ != nullptr; }

protected:
    /// Adds the subclass's components to entity(). Runs once, inside InitEntity.
    virtual void InitEntityComponents() = 0;

    /// The entity world it was bound with, and its runtime; null until bound.
    engine::ecs::World* manager = nullptr;
    engine::Runtime* runtime_ = nullptr;

private:
    std::string name_;
    bool refused_ = false;
    engine::ecs::Entity entity_ = engine::ecs::Entity::Null();
};

/// An asset entry: the asset at the address equal to its name, loaded while a wanted group refers to it
/// (or always, when persistent).
class AddressableAsset : public DataObjectEntity {
public:
    using DataObjectEntity::DataObjectEntity;

    /// The loaded asset between the entry's AssetsLoaded and AssetsReleased messages, else empty.
    AnyObject Asset;
    /// Load at start and never release, whether or not a group wants the entry.
    bool persistent = false;

    /// Where the entry goes when its scene is instantiated: lower first (0 here).
    virtual int InstantiateOrder() const { return 0; }
    /// On the entry's own AssetsLoaded: keeps message.passingObject as Asset.
    virtual void OnLoadToMemory(const EventMessage& message);
    /// On the entry's own AssetsReleased: clears Asset.
    virtual void OnReleaseFromMemory(const EventMessage& message);
    /// Called by the scene definition when its scene is instantiated, and destroyed. Nothing here.
    virtual void OnLoadToScene() {}
    virtual void OnDestroyFromScene() {}

protected:
    /// Adds AddressableAssetDataCpn and subscribes, for the run, to the entry's own load messages.
    void InitEntityComponents() override;
};

/// An entry that also keeps its asset seen as a T (empty when the asset is of another type).
template <class T>
class AddressableAssetT : public AddressableAsset {
public:
    using AddressableAsset::AddressableAsset;

    std::shared_ptr<T> AssetT;

    void OnLoadToMemory(const EventMessage& message) override {
        AddressableAsset::OnLoadToMemory(message);
        AssetT = Asset.As<T>();
    }
    void OnReleaseFromMemory(const EventMessage& message) override {
        AddressableAsset::OnReleaseFromMemory(message);
        AssetT.reset();
    }
};

/// Where a template entry's instances go.
enum class TemplateRootType : int { Ui = 0, Sprite = 1 };

/// An entry whose asset is a scene-object template (a TemplateAsset), instantiated into the scene.
class AddressableAsset_Template : public AddressableAsset {
public:
    using AddressableAsset::AddressableAsset;

    TemplateRootType rootType = TemplateRootType::Ui;
    int sortingOrder = 0;
    /// Make a fresh instance every time the scene is instantiated, even when one exists.
    bool forceReset = false;

    /// The parents of world (Sprite) and interface (Ui) instances, per runtime; the scene root sets them
    /// when it is created. Until then, instantiating a template of that root type fails.
    static void SetRoots(engine::Runtime& runtime, engine::Object* gameRoot, engine::Object* uiRoot);
    static engine::Object* GameRoot(engine::Runtime& runtime);
    static engine::Object* UiRoot(engine::Runtime& runtime);
    /// The library that builds instances, per runtime (RegisterContentKinds sets it).
    static void SetLibrary(engine::Runtime& runtime, engine::content::TemplateLibrary* templates);
    /// That library, or null before it is set. Screens that place templates of their own use it.
    static engine::content::TemplateLibrary* Library(engine::Runtime& runtime);

    int InstantiateOrder() const override { return sortingOrder; }
    /// Keeps the asset; a persistent entry also makes, at once, an instance at the top of the tree that
    /// lives for the run (not kept in go).
    void OnLoadToMemory(const EventMessage& message) override;
    /// Keeps a shared instance (moved to the top of its siblings) unless forceReset; else builds one under
    /// the root of rootType. Throws std::out_of_range for an unknown rootType, ContentError when the asset is
    /// not a template, UsageError when the root is not set.
    void OnLoadToScene() override;
    /// Destroys the instance unless the current scene lists this entry too.
    void OnDestroyFromScene() override;

    /// The instance while it exists, else null.
    engine::Object* instance() const { return go.get(); }

protected:
    /// Builds a detached instance of Asset.
    std::unique_ptr<engine::Object> Build() const;

    engine::Ref<engine::Object> go;
};

/// A group of entries; wanting the group loads them all.
class AddressableAssetGroup : public DataObjectEntity {
public:
    using DataObjectEntity::DataObjectEntity;

    std::vector<std::shared_ptr<AddressableAsset>> childAssets;
    std::vector<std::shared_ptr<AddressableAssetGroup>> childGroups;

    /// childAssets in order, then the entries of each child group (depth first), each entry once, at its
    /// first place.
    std::vector<std::shared_ptr<AddressableAsset>> GetChildAssets() const;

protected:
    /// Adds the group marker and the buffer of its entries' names, which the related-entity search
    /// resolves into entities later (the entries may be bound after the group).
    void InitEntityComponents() override;
};

}  // namespace framework
