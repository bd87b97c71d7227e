#include "engine/json/convert.h"

namespace engine::json::detail {

void OutOfRange(std::int64_t v, std::size_t bits, bool isSigned) {
    throw ContentError(std::to_string(v) + " is out of range for a " + std::to_string(bits) + "-bit " +
                       (isSigned ? "signed" : "unsigned") + " integer");
}

}  // namespace engine::json::detail
