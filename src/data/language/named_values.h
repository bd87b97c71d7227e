#pragma once
// Lookups in a table of {value, "Name"} pairs, as the language enums keep them for content files.
#include <optional>
#include <string_view>

namespace data {

/// The name of `value` in `table`, or "" when it has none.
template <class Table, class V>
std::string_view NameIn(const Table& table, V value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return {};
}

/// The value named `name` in `table`, or nothing.
template <class Table>
auto ValueIn(const Table& table, std::string_view name) -> std::optional<decltype(table[0].first)> {
    for (const auto& [v, n] : table)
        if (name == n) return v;
    return std::nullopt;
}

}  // namespace data
