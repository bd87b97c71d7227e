#pragma once
// Makes the home screens' bars and panels available to content files under their class names.
namespace engine {
class TypeRegistry;
}

namespace meta {

void RegisterHomeComponents(engine::TypeRegistry& types);

}  // namespace meta
