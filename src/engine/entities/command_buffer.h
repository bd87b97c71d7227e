#pragma once
// Structural changes recorded now and applied later, on the main thread, in the order they were recorded.
// Systems record into one while they walk the world; jobs record into their own (see SystemGroup).
//
// A CommandBuffer is not shared between threads: each job gets its own, and the group plays them back in
// the order the jobs were scheduled, so the outcome never depends on which worker finished first.
#include <functional>
#include <utility>
#include <vector>

#include "engine/entities/entity.h"
#include "engine/entities/world.h"

namespace engine::ecs {

class CommandBuffer {
public:
    CommandBuffer() = default;
    CommandBuffer(CommandBuffer&&) = default;
    CommandBuffer& operator=(CommandBuffer&&) = default;

    /// Records the creation of an entity and returns a deferred handle for it. The handle can be the target
    /// of later commands in this same buffer; it means nothing to the world or to another buffer, and values
    /// stored in components are not rewritten (a component holding a deferred handle keeps it as it is).
    Entity Create();
    /// Records destroying e (a deferred entity of this buffer or a live one). Destroying a dead one does nothing.
    void Destroy(Entity e);

    /// Records World::Add; at playback it throws UsageError if the entity already has a T.
    template <class T>
    void Add(Entity e, T value) {
        Record(e, [v = std::move(value)](World& w, Entity target) { w.Add<T>(target, v); });
    }
    /// Records World::Set (add or replace).
    template <class T>
    void Set(Entity e, T value) {
        Record(e, [v = std::move(value)](World& w, Entity target) { w.Set<T>(target, v); });
    }
    template <class T>
    void Remove(Entity e) {
        Record(e, [](World& w, Entity target) { w.Remove<T>(target); });
    }
    /// Records appending one element to e's dynamic buffer of T (made on demand).
    template <class T>
    void Append(Entity e, T value) {
        Record(e, [v = std::move(value)](World& w, Entity target) { w.Buffer<T>(target).push_back(v); });
    }

    /// Applies everything in recording order, then empties the buffer. Commands whose target is dead by then
    /// (destroyed by an earlier command, or before playback) are skipped: a job cannot know what others did.
    /// Main thread only, outside Each. If a command throws, the rest are dropped and the buffer is emptied.
    void Playback(World& world);

    /// Appends other's commands after this buffer's own, rebasing its deferred entities; empties other.
    void Merge(CommandBuffer&& other);

    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }
    void Clear();

private:
    enum class Kind { Create, Destroy, Apply };
    struct Command {
        Kind kind;
        Entity target;
        std::function<void(World&, Entity)> apply;
    };

    void Record(Entity e, std::function<void(World&, Entity)> apply);
    void CheckTarget(Entity e) const;

    std::vector<Command> commands_;
    std::uint32_t deferred_ = 0;
};

}  // namespace engine::ecs
