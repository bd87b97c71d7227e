#pragma once
// Readable type names for messages ("game::Score" rather than a mangled symbol).
#include <string>
#include <typeindex>

namespace engine {

/// Takes typeid(T) too.
std::string TypeName(std::type_index type);

}  // namespace engine
