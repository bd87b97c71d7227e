#pragma once
namespace engine {
class TypeRegistry;
}

namespace modes {

/// Makes the three level top bars nameable in content.
void RegisterTopPanelComponents(engine::TypeRegistry& types);

}  // namespace modes
