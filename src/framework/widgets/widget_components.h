#pragma once
// The show/hide animations, the stepped clip player and the shared widgets, by the names content files use.
namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterWidgetComponents(engine::TypeRegistry& types);

}  // namespace framework
