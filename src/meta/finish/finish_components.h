#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Makes the level-finish panel nameable in content.
void RegisterFinishComponents(engine::TypeRegistry& types);

}  // namespace meta
