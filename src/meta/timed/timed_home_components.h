#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Makes the timed mode's home components available to content under their class names.
void RegisterTimedHomeComponents(engine::TypeRegistry& types);

}  // namespace meta
