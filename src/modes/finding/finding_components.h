#pragma once
// The components of the hidden-object play screens, by the names content files use.
namespace engine {
class TypeRegistry;
}

namespace modes {

void RegisterFindingComponents(engine::TypeRegistry& types);

}  // namespace modes
