#pragma once
// Makes the level lists and cells available to content files under their class names.
namespace engine {
class TypeRegistry;
}

namespace meta {

void RegisterLevelComponents(engine::TypeRegistry& types);

}  // namespace meta
