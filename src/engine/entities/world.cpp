#include "engine/entities/world.h"

#include <fmt/format.h>

#include "engine/entities/system.h"

namespace engine::ecs {

World::World(jobs::JobQueue* jobs) : jobs_(jobs) {}

World::~World() {
    // Newest group first, so a group made by another group's system goes before it.
    while (!groups_.empty()) groups_.pop_back();
}

Entity World::Create() {
    CheckStructural("Create");
    Entity e;
    if (!free_.empty()) {
        e.index = free_.back();
        free_.pop_back();
    } else {
        e.index = static_cast<std::uint32_t>(generations_.size());
        if (e.index == UINT32_MAX) throw UsageError("ecs: out of entity slots");
        generations_.push_back(1);
    }
    e.generation = generations_[e.index];
    ++live_;
    return e;
}

Entity World::Create(std::string name) {
    Entity e = Create();
    Add(e, Name{std::move(name)});
    return e;
}

void World::Destroy(Entity e) {
    CheckStructural("Destroy");
    if (!Alive(e)) return;
    for (auto& [key, pool] : pools_) pool->Remove(e.index);
    // A slot whose generation would wrap is retired, so that no old handle can ever read as alive again.
    if (++generations_[e.index] != 0) free_.push_back(e.index);
    --live_;
}

Entity World::Find(std::string_view name) const {
    Entity found;
    const auto* pool = FindPool<Name>();
    if (!pool) return found;
    for (Entity e : pool->entities()) {
        if (pool->At(e.index).value == name) return e;
    }
    return found;
}

SystemGroup& World::Group(std::string_view name) {
    if (SystemGroup* g = FindGroup(name)) return *g;
    // The constructor is private to the world; make_unique cannot reach it.
    groups_.push_back(std::unique_ptr<SystemGroup>(new SystemGroup(*this, std::string(name))));
    return *groups_.back();
}

SystemGroup* World::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

void World::RequireAlive(Entity e, const char* what) const {
    if (!Alive(e)) {
        throw UsageError(fmt::format("ecs: {} on an entity that is not alive (slot {}, generation {})", what, e.index,
                                     e.generation));
    }
}

void World::CheckStructural(const char* what) const {
    if (locks_ > 0) {
        throw UsageError(
            fmt::format("ecs: {} while the world is being walked or read by jobs; record it in a CommandBuffer", what));
    }
}

}  // namespace engine::ecs
