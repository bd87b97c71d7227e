#pragma once
// Makes the spot-the-difference screen's components available to content.
namespace engine {
class TypeRegistry;
}

namespace modes {

void RegisterDiffGameComponents(engine::TypeRegistry& types);

}  // namespace modes
