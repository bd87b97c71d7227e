#pragma once
// Makes the puzzle screen's components available to content files under their class names.
namespace engine {
class TypeRegistry;
}

namespace modes {

void RegisterPuzzleComponents(engine::TypeRegistry& types);

}  // namespace modes
