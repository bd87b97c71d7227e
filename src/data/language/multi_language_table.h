#pragma once
// The message table: which holder gives the text of each numbered dialog text (TextType). The settings
// hold one; the game's own lives at "language/message_table" (content/language/message_table.yaml):
//
//   multiLanguaageStrings:
//     - {type: CheckOK, textStrings: CheckOK}     # textStrings is a LanguageHolder
#include <string>
#include <vector>

#include "data/language/language_holder.h"
#include "data/language/text_type.h"

namespace engine {
class Node;
}

namespace data {

class LanguageManager;

struct TextInfo {
    TextType type = TextType::Null;
    LanguageHolder textStrings;

    static void Describe(auto& s) { s.Field("type", &TextInfo::type).Field("textStrings", &TextInfo::textStrings); }
};

struct MultiLanguageTable {
    std::vector<TextInfo> multiLanguaageStrings;

    /// The text of the first row of `type`, with "{0}", "{1}" ... filled from `args`. A type without a row
    /// throws engine::ContentError; a row whose key the current table lacks gives "".
    std::string GetString(const LanguageManager& language, TextType type,
                          const std::vector<std::string>& args = {}) const;
    /// The same with arguments of any printable kind: GetString(lang, TextType::CheckMsg_GotStartRestart, 2).
    template <class... A>
    requires(sizeof...(A) > 0 && (requires(A && a) { FormatArg(std::forward<A>(a)); } && ...)) std::string
        GetString(const LanguageManager& language, TextType type, A&&... args)
    const { return GetString(language, type, std::vector<std::string>{FormatArg(std::forward<A>(args))...}); }

    /// The first row of `type`, or null.
    const TextInfo* Find(TextType type) const;

    static void Describe(auto& s) { s.Field("multiLanguaageStrings", &MultiLanguageTable::multiLanguaageStrings); }
};

/// Reads a message table from its authored node; faults, and a TextType (other than Null) without a row,
/// throw LanguageLoadError "file:line: ...".
MultiLanguageTable ReadMultiLanguageTable(const engine::Node& root);

}  // namespace data
