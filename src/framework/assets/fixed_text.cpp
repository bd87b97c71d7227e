/*
 * Builds the fixed-size name: 126 bytes still fit, 127 give nullopt, and bytes past the length
 * stay zero.
 */
#include "framework/assets/fixed_text.h"

#include <algorithm>

namespace framework {

std::optional<FixedText128> FixedText128::From(std::string_view text) {
    if (text.size() > kCapacity) return std::nullopt;
    FixedText128 t;
    t.length_ = static_cast<std::uint16_t>(text.size());
    std::copy(text.begin(), text.end(), t.bytes_.begin());
    return t;
}

}  // namespace framework
