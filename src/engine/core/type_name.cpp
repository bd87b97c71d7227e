/*
 * Demangles a type's name through the C++ ABI library, falling back to the raw name if that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && name) ? name : type.name();
    // __cxa_demangle allocates with malloc, so the caller must free the result; null is allowed.
    std::free(name);
    return out;
}

}  // namespace engine
