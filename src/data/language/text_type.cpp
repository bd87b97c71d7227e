/*
 * Looks up TextType names in both directions, each by a linear scan of kTextTypes.
 */
#include "data/language/text_type.h"

#include "data/language/named_values.h"

namespace data {

std::string_view TextTypeName(TextType type) {
    return NameIn(kTextTypes, type);
}

std::optional<TextType> ParseTextType(std::string_view name) {
    return ValueIn(kTextTypes, name);
}

}  // namespace data
