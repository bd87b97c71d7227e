/*
 * Resolves a language holder to its text, fills numbered placeholders, and reads holders from
 * content nodes. A holder stores a key and looks it up on each request, so its text follows the
 * table the manager holds at that moment. Test mode skips the table and gives the authored
 * default.
 */
#include "data/language/language_holder.h"

#include "data/language/language_manager.h"
#include "engine/core/error.h"
#include "engine/core/node.h"

namespace data {

std::string LanguageHolder::holderValue(const LanguageManager& language) const {
    if (testMode) return defaultValue;
    return language.Text(holderKey);
}

std::string LanguageHolder::holderValue(engine::Runtime& runtime) const {
    return holderValue(LanguageManager::Of(runtime));
}

// Works in one pass and never scans its output again, so braces inside an argument are copied as
// they are. With the single argument "5", the pattern "{0}/{{1}}" gives "5/{1}".
std::string FormatComposite(std::string_view pattern, const std::vector<std::string>& args) {
    auto fail = [&](const std::string& why) -> void {
        throw engine::ContentError("文字格式有误（" + why + "）: \"" + std::string(pattern) + "\"");
    };
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
                ++i;
            else
                fail("单独的 '}'");
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // For "{12}" at i = 0, close is 3 and index is "12".
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) fail("'{' 没有闭合");
        const std::string_view index = pattern.substr(i + 1, close - i - 1);
        if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos)
            fail("占位符只能是 {0}、{1} 这样的数字");
        const std::size_t n = std::stoul(std::string(index));
        if (n >= args.size()) fail("缺少第 " + std::to_string(n) + " 个参数");
        out += args[n];
        // Stops on the closing brace; the loop's ++i steps past it, so it is not taken for a lone
        // '}'.
        i = close;
    }
    return out;
}

}  // namespace data

namespace engine {

void FieldCodec<data::LanguageHolder>::Read(const Node& n, data::LanguageHolder& v, LoadContext&) {
    // Clears the old value first, so fields left out of the map get their defaults.
    v = {};
    if (n.IsScalar()) {
        v.holderKey = n.text();
        return;
    }
    if (!n.IsMap()) n.Fail("a language holder is a key, or {holderKey, defaultValue, testMode}");
    for (const auto& [key, value] : n.members()) {
        if (key == "holderKey")
            v.holderKey = value.text();
        else if (key == "defaultValue")
            v.defaultValue = value.text();
        else if (key == "testMode")
            v.testMode = value.AsBool();
        else
            value.Fail("a language holder has no field '" + key + "'");
    }
    // Checked after the loop because testMode may be written after holderKey.
    if (!v.testMode && v.holderKey.empty()) n.Fail("a language holder needs a holderKey unless it is in testMode");
}

}  // namespace engine
