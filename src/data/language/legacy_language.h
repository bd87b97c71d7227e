#pragma once
// The older two-language string that some authored fields still carry. Nothing shows it any more: its
// language never leaves Chinese, so it always reads as its Chinese text.
#include <functional>
#include <string>

#include "data/language/supported_language.h"

namespace data {

struct GameLanguageManager {
    using SupportedLanguage = data::SupportedLanguage;
    /// Chinese, whatever the device says.
    static constexpr SupportedLanguage CurrentLanguage() { return SupportedLanguage::Chinese; }
};

struct MultiLanguageString {
    std::string chineseText;
    std::string English;

    std::string ToString() const {
        return GameLanguageManager::CurrentLanguage() != SupportedLanguage::Chinese ? English : chineseText;
    }
    /// Equal when the Chinese texts are.
    bool operator==(const MultiLanguageString& o) const { return chineseText == o.chineseText; }

    static void Describe(auto& s) {
        s.Field("chineseText", &MultiLanguageString::chineseText).Field("English", &MultiLanguageString::English);
    }
};

}  // namespace data

template <>
struct std::hash<data::MultiLanguageString> {
    std::size_t operator()(const data::MultiLanguageString& s) const noexcept {
        return std::hash<std::string>{}(s.chineseText);
    }
};
