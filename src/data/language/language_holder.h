#pragma once
// A localised string: a key into the current language's table, with a default text for holders still in
// test mode. Authored as the key alone ("mode.finding") or as a map
// {holderKey: mode.finding, defaultValue: 寻物, testMode: true}; a holder written as a key alone is a
// finished holder (testMode false).
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/schema.h"

namespace engine {
class Runtime;
}

namespace data {

class LanguageManager;

struct LanguageHolder {
    std::string holderKey;
    std::string defaultValue;
    /// A holder still being written shows its default text whatever the table says.
    bool testMode = false;

    /// In test mode the default text; otherwise the current table's text for the key, or "" when the table
    /// lacks the key or no table has loaded yet.
    std::string holderValue(const LanguageManager& language) const;
    std::string holderValue(engine::Runtime& runtime) const;
};

/// Fills "{0}", "{1}" ... of `pattern` with `args`; "{{" and "}}" stand for single braces. A placeholder
/// without an argument, or an unclosed brace, throws engine::ContentError quoting the pattern.
std::string FormatComposite(std::string_view pattern, const std::vector<std::string>& args);

/// Text form of one formatting argument: strings as they are, numbers in decimal.
inline std::string FormatArg(std::string s) {
    return s;
}
inline std::string FormatArg(const char* s) {
    return s;
}
inline std::string FormatArg(std::string_view s) {
    return std::string(s);
}
template <class N>
requires std::is_arithmetic_v<N> std::string FormatArg(N n) {
    return fmt::format("{}", n);
}

}  // namespace data

namespace engine {
template <>
struct FieldCodec<data::LanguageHolder> {
    static void Read(const Node& n, data::LanguageHolder& v, LoadContext& ctx);
};
}  // namespace engine
