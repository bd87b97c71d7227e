#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Names the eggs components for content.
void RegisterEggComponents(engine::TypeRegistry& types);

}  // namespace meta
