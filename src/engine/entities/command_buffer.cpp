/*
 * Keeps structural changes as a list of commands and replays them on a World. Create hands out
 * placeholder handles numbered from 0, and Playback maps each to the entity the world then makes.
 * Targets are checked while recording, so a bad handle fails at the call that used it.
 */
#include "engine/entities/command_buffer.h"

#include "engine/core/error.h"

namespace engine::ecs {

Entity CommandBuffer::Create() {
    Entity e{deferred_++, 0};
    commands_.push_back({Kind::Create, e, nullptr});
    return e;
}

void CommandBuffer::Destroy(Entity e) {
    CheckTarget(e);
    commands_.push_back({Kind::Destroy, e, nullptr});
}

void CommandBuffer::Record(Entity e, std::function<void(World&, Entity)> apply) {
    CheckTarget(e);
    commands_.push_back({Kind::Apply, e, std::move(apply)});
}

void CommandBuffer::CheckTarget(Entity e) const {
    if (e.null()) throw UsageError("ecs: command recorded for a null entity");
    // After two calls to Create only deferred indexes 0 and 1 pass, which also keeps the lookup in
    // Playback within bounds.
    if (e.deferred() && e.index >= deferred_) {
        throw UsageError("ecs: command recorded for a deferred entity of another command buffer");
    }
}

void CommandBuffer::Playback(World& world) {
    // Taken out first, so the buffer is already empty if a command throws, and anything recorded
    // during playback goes to a new list.
    auto commands = std::exchange(commands_, {});
    const std::uint32_t deferred = std::exchange(deferred_, 0);
    std::vector<Entity> made(deferred);
    for (Command& c : commands) {
        const Entity target = c.target.deferred() ? made[c.target.index] : c.target;
        switch (c.kind) {
            case Kind::Create:
                made[c.target.index] = world.Create();
                break;
            case Kind::Destroy:
                world.Destroy(target);
                break;
            case Kind::Apply:
                if (world.Alive(target)) c.apply(world, target);
                break;
        }
    }
}

void CommandBuffer::Merge(CommandBuffer&& other) {
    const std::uint32_t base = deferred_;
    commands_.reserve(commands_.size() + other.commands_.size());
    for (Command& c : other.commands_) {
        // With 3 entities already deferred here, the other buffer's number 0 becomes 3. Handles of
        // live entities are left alone.
        if (c.target.deferred()) c.target.index += base;
        commands_.push_back(std::move(c));
    }
    deferred_ += other.deferred_;
    other.Clear();
}

void CommandBuffer::Clear() {
    commands_.clear();
    deferred_ = 0;
}

}  // namespace engine::ecs
