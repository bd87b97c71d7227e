#pragma once
// Makes the puzzle tools available to content files under their class names.
namespace engine {
class TypeRegistry;
}

namespace modes {

void RegisterPuzzleToolComponents(engine::TypeRegistry& types);

}  // namespace modes
