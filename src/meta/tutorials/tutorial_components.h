#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Names the tutorial components for content.
void RegisterTutorialComponents(engine::TypeRegistry& types);

}  // namespace meta
