#pragma once
// Every component content files may name: the engine's, the framework's, the language components and
// the app's own.
namespace engine {
class TypeRegistry;
}

namespace app {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace app
