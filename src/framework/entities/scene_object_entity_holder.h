#pragma once
// Gives a scene object an entity in the runtime's entity world, at its ordered initialisation, and keeps
// two per-runtime registries: object -> entity (node scripting finds an object's entity there) and
// entity -> object (our objects are their own transforms). The entity is named after the object, carries
// a SceneObjectCpn back to it, and, when asked, its world position and local scale; then each
// SceneObjectEntityComponent of the object adds its own data. The entity is destroyed, and both entries
// dropped, when the holder ends.
//
// Instances whose names end in "(Clone)" are renamed without it before anything is registered by name.
#include <map>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/entities/entity.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class Runtime;
namespace ecs {
class World;
}
}  // namespace engine

namespace framework {

/// The scene object an entity stands for.
struct SceneObjectCpn {
    engine::Ref<engine::Object> object;
};
/// The object's world position (x, y, and its summed z) when the entity was made.
struct TranslationCpn {
    glm::vec3 value{0, 0, 0};
};
/// The object's local scale when the entity was made.
struct ScaleCpn {
    glm::vec3 value{1, 1, 1};
};

/// At most one per object; its object needs an Initiator (added with it).
class SceneObjectEntityHolder : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    /// Set in content: give the entity a TranslationCpn with the object's world position.
    bool CopyTranslation = false;
    /// Set in content: give the entity a ScaleCpn with the object's local scale.
    bool CopyScale = false;

    /// The per-runtime registries. Main thread.
    struct Registry {
        std::map<const engine::Object*, engine::ecs::Entity> SceneObjectEntityDic;
        std::unordered_map<engine::ecs::Entity, engine::Object*> EntityTransformDic;
    };
    static Registry& RegistryOf(engine::Runtime& runtime);
    /// The entity of a held object, or the null entity.
    static engine::ecs::Entity EntityOf(engine::Runtime& runtime, const engine::Object& object);
    /// The object of a held entity, or null.
    static engine::Object* ObjectOf(engine::Runtime& runtime, engine::ecs::Entity entity);

    /// The object's holder, added (with its Initiator) when it has none.
    static SceneObjectEntityHolder& Ensure(engine::Object& object);

    engine::ecs::Entity entity() const { return entity_; }
    /// The stored world, else the runtime's, which is then stored.
    engine::ecs::World& Manager();

    /// Makes and registers the entity. Throws UsageError when the object (or the entity) is registered
    /// already: the object then stays unregistered.
    void Init() override;

    static void Describe(auto& s) {
        s.Field("CopyTranslation", &SceneObjectEntityHolder::CopyTranslation)
            .Field("CopyScale", &SceneObjectEntityHolder::CopyScale);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    engine::ecs::Entity entity_{};
    engine::ecs::World* manager_ = nullptr;
};

/// A component that puts its data on its object's entity. Its object needs a SceneObjectEntityHolder (added
/// with it), which calls Init(entity, manager) during its own initialisation, in component order.
class SceneObjectEntityComponent : public engine::Component, public NeedsInitiator {
public:
    /// Stores both, then runs Init().
    void Init(engine::ecs::Entity e, engine::ecs::World& world);
    void AddCompanions(engine::Object& object) override { SceneObjectEntityHolder::Ensure(object); }

protected:
    /// Adds this component's data to `entity` in `*manager`.
    virtual void Init() = 0;
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

    engine::ecs::Entity entity{};
    engine::ecs::World* manager = nullptr;
};

/// Removes every "(Clone)" from a name.
std::string WithoutCloneMarks(std::string name);

}  // namespace framework
