#include "data/language/supported_language.h"

#include <algorithm>
#include <cctype>

#include "data/language/named_values.h"

namespace data {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string_view LanguageValueName(SupportedLanguage language) {
    return NameIn(kSupportedLanguages, language);
}

std::optional<SupportedLanguage> ParseSupportedLanguage(std::string_view name) {
    return ValueIn(kSupportedLanguages, name);
}

SupportedLanguage ChooseLanguage(std::string_view deviceLanguage) {
    const std::string lower = Lower(deviceLanguage);
    // Names of system languages: the Chinese ones come in a plain, a simplified and a traditional form.
    if (lower.starts_with("chinese")) return SupportedLanguage::Chinese;
    if (lower == "spanish") return SupportedLanguage::Spanish;
    // Locale codes: only the primary language matters ("zh" of "zh-Hant-TW", "es" of "es_MX.UTF-8").
    const std::string primary = lower.substr(0, lower.find_first_of("-_.@"));
    if (primary == "zh") return SupportedLanguage::Chinese;
    if (primary == "es") return SupportedLanguage::Spanish;
    return SupportedLanguage::English;
}

std::string DeviceLanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (!value) continue;
        std::string_view v(value);
        // LANGUAGE is a list in order of preference: the first entry decides.
        v = v.substr(0, v.find(':'));
        if (v.empty() || v == "C" || v == "POSIX" || v.starts_with("C.")) continue;
        return std::string(v);
    }
    return {};
}

}  // namespace data
