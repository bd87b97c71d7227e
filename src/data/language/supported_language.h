#pragma once
// The languages a language configuration may list, and how the device's language picks one.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace data {

enum class SupportedLanguage : int {
    Chinese = 0,
    English = 1,
    Portuguese = 2,
    Spanish = 3,
    French = 4,
    Japanese = 5,
    Korean = 6,
    German = 7,
};

inline constexpr std::array<std::pair<SupportedLanguage, const char*>, 8> kSupportedLanguages = {{
    {SupportedLanguage::Chinese, "Chinese"},
    {SupportedLanguage::English, "English"},
    {SupportedLanguage::Portuguese, "Portuguese"},
    {SupportedLanguage::Spanish, "Spanish"},
    {SupportedLanguage::French, "French"},
    {SupportedLanguage::Japanese, "Japanese"},
    {SupportedLanguage::Korean, "Korean"},
    {SupportedLanguage::German, "German"},
}};

/// The value name ("Chinese"), as the configuration and `currentLanguageName` spell it.
std::string_view LanguageValueName(SupportedLanguage language);
std::optional<SupportedLanguage> ParseSupportedLanguage(std::string_view name);

/// The language the game plays in on a device set to `deviceLanguage`. Takes a locale code ("zh",
/// "zh_CN.UTF-8", "zh-Hant-TW", "es-MX", "pt_BR") or a system language name ("Chinese",
/// "ChineseSimplified", "ChineseTraditional", "Spanish"), in any case. Chinese of any script gives Chinese,
/// Spanish gives Spanish, and everything else (empty included) gives English.
SupportedLanguage ChooseLanguage(std::string_view deviceLanguage);

/// The user's language from the usual locale variables (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), skipping
/// unset, empty, "C" and "POSIX" values; "" when none is set. `getenv` is std::getenv outside tests.
std::string DeviceLanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace data

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<data::SupportedLanguage> {
    static constexpr const auto& values = data::kSupportedLanguages;
};
}  // namespace engine
