/*
 * Creates an entity for a scene object, enters the pair in two lookup tables and fills the entity
 * with data. The tables live in a runtime slot and change together, so a lookup works from either
 * side. The entity must be registered and named before the object's other entity components are
 * called, as they add their data to it.
 */
#include "framework/entities/scene_object_entity_holder.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace framework {

std::string WithoutCloneMarks(std::string name) {
    static constexpr std::string_view kMark = "(Clone)";
    // The search resumes where the last mark was cut, so adjacent marks go too:
    // "Box(Clone)(Clone)" is cut at 3 twice and gives "Box".
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) name.erase(at, kMark.size());
    return name;
}

SceneObjectEntityHolder::Registry& SceneObjectEntityHolder::RegistryOf(engine::Runtime& runtime) {
    return runtime.Slot<Registry>();
}

engine::ecs::Entity SceneObjectEntityHolder::EntityOf(engine::Runtime& runtime, const engine::Object& object) {
    auto& dic = RegistryOf(runtime).SceneObjectEntityDic;
    // Uses find because operator[] would insert an entry for an object that has none.
    auto it = dic.find(&object);
    return it == dic.end() ? engine::ecs::Entity::Null() : it->second;
}

engine::Object* SceneObjectEntityHolder::ObjectOf(engine::Runtime& runtime, engine::ecs::Entity entity) {
    auto& dic = RegistryOf(runtime).EntityTransformDic;
    auto it = dic.find(entity);
    return it == dic.end() ? nullptr : it->second;
}

SceneObjectEntityHolder& SceneObjectEntityHolder::Ensure(engine::Object& object) {
    Initiator::Ensure(object);
    if (auto* h = object.Get<SceneObjectEntityHolder>()) return *h;
    return object.Add<SceneObjectEntityHolder>();
}

engine::ecs::World& SceneObjectEntityHolder::Manager() {
    if (!manager_) manager_ = &runtime().world();
    return *manager_;
}

void SceneObjectEntityHolder::Init() {
    engine::Runtime& rt = runtime();
    Registry& reg = RegistryOf(rt);
    engine::Object& o = object();
    if (reg.SceneObjectEntityDic.count(&o)) throw engine::UsageError("场景物体已注册实体：" + o.path());
    engine::ecs::World& world = Manager();
    engine::ecs::Entity e = world.Create();
    if (reg.EntityTransformDic.count(e)) {
        // The entity was made only for this attempt, so it is given back before the throw; nothing
        // has been stored yet.
        world.Destroy(e);
        throw engine::UsageError("实体已注册：" + o.path());
    }
    entity_ = e;
    reg.SceneObjectEntityDic[&o] = e;
    reg.EntityTransformDic[e] = &o;
    // The registration ends with this component, whether or not it was ever created in the tree.
    lifetime().Bind(std::make_shared<engine::OnDispose>([&rt, &world, &o, e] {
        // Bound after both checks, so a refused second holder cannot remove the first one's
        // entries, and before the data is added, so a throw further down still leaves the cleanup
        // in place.
        Registry& r = RegistryOf(rt);
        r.SceneObjectEntityDic.erase(&o);
        r.EntityTransformDic.erase(e);
        world.Destroy(e);
    }));

    // Renaming comes first because the entity's Name is taken from the object's name on the next
    // step.
    o.SetName(WithoutCloneMarks(o.name()));
    world.Add(e, engine::ecs::Name{o.name()});
    world.Add(e, SceneObjectCpn{engine::Ref<engine::Object>(o)});
    if (CopyTranslation) world.Add(e, TranslationCpn{{o.WorldPosition(), o.WorldZ()}});
    if (CopyScale) world.Add(e, ScaleCpn{o.local().scale});

    for (std::size_t i = 0; i < o.components().size(); ++i) {  // by index: an Init may add components
        engine::Component* c = o.components()[i].get();
        auto* part = dynamic_cast<SceneObjectEntityComponent*>(c);
        if (!part || c->destroyed()) continue;
        // Each part is caught separately, so one that throws keeps its entity registered and the
        // parts after it still run.
        try {
            part->Init(e, world);
        } catch (const std::exception& ex) {
            engine::log::Error("实体组件初始化失败：{} ({})：{}", o.path(), c->typeName(), ex.what());
        }
    }
}

void SceneObjectEntityComponent::Init(engine::ecs::Entity e, engine::ecs::World& world) {
    // Both fields are set before the virtual Init(), which takes no arguments and reads them.
    entity = e;
    manager = &world;
    Init();
}

}  // namespace framework
