#pragma once
// A handle to an entity of a World: a slot index and the generation the slot had when the entity was made.
// Destroying the entity moves the slot to a new generation, so every old handle reads as dead from then on,
// even after the slot is given to a new entity.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::ecs {

struct Entity {
    std::uint32_t index = UINT32_MAX;
    /// Live entities have generations from 1 up; 0 marks a null handle or one deferred in a CommandBuffer.
    std::uint32_t generation = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool null() const { return index == UINT32_MAX && generation == 0; }
    /// Made by CommandBuffer::Create and only meaningful as a target inside that same buffer.
    constexpr bool deferred() const { return generation == 0 && index != UINT32_MAX; }

    friend constexpr bool operator==(Entity a, Entity b) = default;
};

}  // namespace engine::ecs

template <>
struct std::hash<engine::ecs::Entity> {
    std::size_t operator()(engine::ecs::Entity e) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{e.generation} << 32) | e.index);
    }
};
