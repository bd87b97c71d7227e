#pragma once
// The components of ordered initialisation, event senders, scene-object entities, timers and position
// links, by the names content files use.
namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterInitComponents(engine::TypeRegistry& types);

}  // namespace framework
