#pragma once
// Turns the names that groups and scenes put on their entities (their entries, their related scenes) into
// entity references, since the named objects may be bound after the group. Each pass, on the main thread:
// every entity with both a name buffer and an entity buffer (groups: RelatedEntityNames1/RelatedEntities1;
// scenes: RelatedEntityNames2/RelatedEntities2) has each name looked up among the entities carrying a NameCpn;
// a found name moves from the name buffer to the end of the entity buffer, a missing one stays for the next
// pass. An emptied name buffer is removed at the end of the pass. When several entities carry one name, the
// first in the world's storage order is taken.
#include "engine/entities/system.h"

namespace framework {

class RelatedEntitySearchSystem final : public engine::ecs::System {
public:
    void OnUpdate(engine::ecs::World& world, const engine::ecs::FrameTime& time) override;
};

}  // namespace framework
