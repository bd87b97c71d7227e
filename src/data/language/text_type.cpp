#include "data/language/text_type.h"

namespace data {

std::string_view TextTypeName(TextType type) {
    for (const auto& [value, name] : kTextTypes)
        if (value == type) return name;
    return {};
}

std::optional<TextType> ParseTextType(std::string_view name) {
    for (const auto& [value, n] : kTextTypes)
        if (name == n) return value;
    return std::nullopt;
}

}  // namespace data
