#pragma once
namespace engine {
class TypeRegistry;
}

namespace modes {

/// Makes the timed round's components available to content under their class names.
void RegisterTimedComponents(engine::TypeRegistry& types);

}  // namespace modes
