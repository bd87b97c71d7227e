/*
 * Looks up message texts by type, fills in their arguments, and reads the table from a content
 * node. Reading checks that the table is complete, so a missing row shows up at load time. The
 * rows hold language keys, so one table serves whichever language is current.
 */
#include "data/language/multi_language_table.h"

#include <string>

#include "data/language/language_assets.h"
#include "data/language/language_manager.h"
#include "engine/core/node.h"
#include "engine/scene/schema.h"

namespace data {

// With duplicate rows the first one wins. The pointer leads into the table's own list and must not
// outlive it.
const TextInfo* MultiLanguageTable::Find(TextType type) const {
    for (const TextInfo& info : multiLanguaageStrings)
        if (info.type == type) return &info;
    return nullptr;
}

std::string MultiLanguageTable::GetString(const LanguageManager& language, TextType type,
                                          const std::vector<std::string>& args) const {
    const TextInfo* info = Find(type);
    if (!info)
        throw engine::ContentError("消息表里没有这条文字: " + std::string(TextTypeName(type)) + " (" +
                                   std::to_string(static_cast<int>(type)) + ")");
    // The text is resolved on each call, so the placeholders are those of the current language's
    // pattern.
    return FormatComposite(info->textStrings.holderValue(language), args);
}

MultiLanguageTable ReadMultiLanguageTable(const engine::Node& root) {
    try {
        engine::TypeRegistry none;
        engine::LoadContext ctx(nullptr, none);
        MultiLanguageTable table;
        engine::FieldCodec<MultiLanguageTable>::Read(root, table, ctx);
        ctx.Finish();
        // A table cut short at a line end still parses: every number must have its row, or its dialogs
        // would throw when they open rather than now.
        std::string missing;
        for (const auto& [type, name] : kTextTypes)
            if (type != TextType::Null && !table.Find(type))
                missing += (missing.empty() ? "" : ", ") + std::string(name);
        if (!missing.empty()) root.Fail("消息表缺少这些文字的行: " + missing);
        return table;
    } catch (const engine::ContentError& e) {
        // Keeps the message but changes the type to the one ThrowIfFailed also throws.
        throw LanguageLoadError(e.what());
    }
}

}  // namespace data
