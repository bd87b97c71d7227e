#pragma once
// The entity-component store the game binds its objects to. Entities are handles; components are plain
// copyable values, at most one of each type per entity; dynamic buffers are lists of values per entity.
//
// Threading: a World belongs to the main thread. Jobs may read it through a const World& while the system
// that scheduled them waits (see SystemGroup); nothing may change it meanwhile.
//
// References returned by Get/TryGet/Buffer stay valid until the next structural change (Create, Destroy, Add,
// Set on a new entity, Remove) of the same type. Structural changes are refused (UsageError) inside Each and
// while jobs read the world: record them in a CommandBuffer instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/entities/component_pool.h"
#include "engine/entities/entity.h"

namespace engine::jobs {
class JobQueue;
}

namespace engine::ecs {

class SystemGroup;

/// Component that names an entity, for World::Find.
struct Name {
    std::string value;
};

/// Component holding the dynamic buffer of T elements of an entity; reach it through World::Buffer<T>.
template <class T>
struct DynamicBuffer {
    std::vector<T> items;
};

class World {
public:
    /// Systems of this world schedule their jobs on `jobs`; without one, jobs run on the main thread
    /// when the system that scheduled them returns. The queue must outlive the world.
    explicit World(jobs::JobQueue* jobs = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Ends the system groups first (systems may hold entities), then the entities.
    ~World();

    // --- Entities ---

    Entity Create();
    /// Creates an entity with a Name component.
    Entity Create(std::string name);
    /// Destroys e and all its components. Destroying a dead entity does nothing.
    void Destroy(Entity e);
    bool Alive(Entity e) const {
        return e.index < generations_.size() && e.generation != 0 && generations_[e.index] == e.generation;
    }
    /// Entities alive now (for leak checks).
    std::size_t live() const { return live_; }
    /// The first entity (in storage order) whose Name is `name`, or Entity::Null().
    Entity Find(std::string_view name) const;

    // --- Components ---

    /// Adds a T to e. Throws UsageError when e is dead or already has a T.
    template <class T>
    T& Add(Entity e, T value) {
        static_assert(std::is_copy_constructible_v<T>, "components are copyable values");
        CheckStructural("Add");
        RequireAlive(e, "Add");
        auto& pool = PoolFor<T>();
        if (pool.Has(e.index)) throw UsageError("ecs: entity already has a " + pool.type_name());
        return pool.Insert(e, std::move(value));
    }

    /// Adds a T to e, or replaces the one it has.
    template <class T>
    T& Set(Entity e, T value) {
        RequireAlive(e, "Set");
        if (T* have = TryGet<T>(e)) return *have = std::move(value);
        return Add<T>(e, std::move(value));
    }

    /// e's T. Throws UsageError, naming the type, when e is dead or has none.
    template <class T>
    T& Get(Entity e) {
        return const_cast<T&>(std::as_const(*this).Get<T>(e));
    }
    template <class T>
    const T& Get(Entity e) const {
        if (const T* t = TryGet<T>(e)) return *t;
        RequireAlive(e, "Get");
        throw UsageError("ecs: entity has no " + TypeName(typeid(T)));
    }

    /// e's T, or null when e is dead or has none.
    template <class T>
    T* TryGet(Entity e) {
        return const_cast<T*>(std::as_const(*this).TryGet<T>(e));
    }
    template <class T>
    const T* TryGet(Entity e) const {
        const auto* pool = FindPool<T>();
        if (!pool || !Alive(e) || !pool->Has(e.index)) return nullptr;
        return &pool->At(e.index);
    }

    template <class T>
    bool Has(Entity e) const {
        return TryGet<T>(e) != nullptr;
    }

    /// Removes e's T; returns whether it had one. A dead entity has nothing to remove.
    template <class T>
    bool Remove(Entity e) {
        CheckStructural("Remove");
        auto* pool = const_cast<detail::Pool<T>*>(FindPool<T>());
        return pool && Alive(e) && pool->Remove(e.index);
    }

    // --- Dynamic buffers ---

    /// e's list of T elements, added empty on first use. Resizing it is not a structural change.
    template <class T>
    std::vector<T>& Buffer(Entity e) {
        if (auto* b = TryGet<DynamicBuffer<T>>(e)) return b->items;
        return Add<DynamicBuffer<T>>(e, {}).items;
    }
    /// e's list of T elements; throws UsageError when it has none (a const world cannot add one).
    template <class T>
    const std::vector<T>& Buffer(Entity e) const {
        return Get<DynamicBuffer<T>>(e).items;
    }

    // --- Queries ---

    /// Calls fn(Entity, A&, B&...) for every entity that has all the listed components. Ask for `const A`
    /// to get a const reference. The callback may change the values it is given and any other values, but
    /// structural changes throw UsageError: record them in a CommandBuffer and play it back afterwards.
    /// The walk follows the storage order of the smallest of the listed types.
    template <class... C, class F>
    void Each(F&& fn) {
        static_assert(sizeof...(C) > 0, "name at least one component type");
        std::tuple<PoolPtr<C>...> pools{
            const_cast<detail::Pool<std::remove_const_t<C>>*>(FindPool<std::remove_const_t<C>>())...};
        IterationGuard guard(*this);
        Walk(pools, fn);
    }
    /// The read-only walk, for jobs: components come as const references.
    template <class... C, class F>
    void Each(F&& fn) const {
        static_assert(sizeof...(C) > 0, "name at least one component type");
        auto pools = std::make_tuple(FindPool<std::remove_const_t<C>>()...);
        Walk(pools, fn);
    }

    /// How many entities have a T.
    template <class T>
    std::size_t Count() const {
        const auto* pool = FindPool<T>();
        return pool ? pool->size() : 0;
    }

    // --- Systems ---

    /// The group called `name`, made empty on first use. Groups live as long as the world.
    SystemGroup& Group(std::string_view name);
    /// The group called `name`, or null.
    SystemGroup* FindGroup(std::string_view name) const;

    jobs::JobQueue* job_queue() const { return jobs_; }

private:
    friend class SystemGroup;

    struct IterationGuard {
        explicit IterationGuard(World& w) : world(w) { ++world.locks_; }
        ~IterationGuard() { --world.locks_; }
        IterationGuard(const IterationGuard&) = delete;
        IterationGuard& operator=(const IterationGuard&) = delete;
        World& world;
    };

    template <class T>
    const detail::Pool<T>* FindPool() const {
        auto it = pools_.find(detail::TypeKey<T>());
        return it == pools_.end() ? nullptr : static_cast<const detail::Pool<T>*>(it->second.get());
    }
    template <class T>
    detail::Pool<T>& PoolFor() {
        auto& slot = pools_[detail::TypeKey<T>()];
        if (!slot) slot = std::make_unique<detail::Pool<T>>(TypeName(typeid(T)));
        return static_cast<detail::Pool<T>&>(*slot);
    }

    template <class C>
    using PoolPtr =
        std::conditional_t<std::is_const_v<C>, const detail::Pool<std::remove_const_t<C>>*, detail::Pool<C>*>;

    template <class Pools, class F>
    static void Walk(const Pools& pools, F& fn) {
        bool missing = false;
        const detail::PoolBase* smallest = nullptr;
        std::apply(
            [&](const auto*... p) {
                ((missing = missing || !p), ...);
                ((smallest = (p && (!smallest || p->size() < smallest->size())) ? p : smallest), ...);
            },
            pools);
        if (missing) return;
        const std::vector<Entity>& order = smallest->entities();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Entity e = order[i];
            const bool all = std::apply([&](const auto*... p) { return (p->Has(e.index) && ...); }, pools);
            if (!all) continue;
            std::apply([&](auto*... p) { fn(e, p->At(e.index)...); }, pools);
        }
    }

    void RequireAlive(Entity e, const char* what) const;
    void CheckStructural(const char* what) const;

    jobs::JobQueue* jobs_;
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    std::unordered_map<const void*, std::unique_ptr<detail::PoolBase>> pools_;
    /// Above zero while an Each runs or jobs read the world.
    int locks_ = 0;
    std::vector<std::unique_ptr<SystemGroup>> groups_;
};

}  // namespace engine::ecs
