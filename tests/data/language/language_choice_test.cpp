/*
 * Checks how a device's language setting becomes one of the supported languages, and that the name
 * tables can be read in both directions. DeviceLanguageFromEnvironment picks the setting out of
 * the environment variables, and ChooseLanguage maps such a string to a language. The tests are
 * plain tables of input and result, with no shared state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/language/supported_language.h"
#include "data/language/text_type.h"

namespace data {
namespace {

// Codes count as a whole, in either letter case, and whatever follows a dash or underscore does
// not matter: ZH_tw and zh-Hant-TW both give Chinese. Spelled-out names work too, and an unlisted
// or empty language gives English.
TEST(LanguageChoice, DeviceLanguageGivesChineseSpanishOrEnglish) {
    struct Case {
        const char* device;
        SupportedLanguage chosen;
    };
    for (const Case& c : {
             Case{"zh", SupportedLanguage::Chinese},
             Case{"zh_CN.UTF-8", SupportedLanguage::Chinese},
             Case{"zh-Hant-TW", SupportedLanguage::Chinese},
             Case{"ZH_tw", SupportedLanguage::Chinese},
             Case{"Chinese", SupportedLanguage::Chinese},
             Case{"ChineseSimplified", SupportedLanguage::Chinese},
             Case{"ChineseTraditional", SupportedLanguage::Chinese},
             Case{"es", SupportedLanguage::Spanish},
             Case{"es_MX.UTF-8", SupportedLanguage::Spanish},
             Case{"Spanish", SupportedLanguage::Spanish},
             Case{"en_US", SupportedLanguage::English},
             Case{"pt_BR", SupportedLanguage::English},
             Case{"Portuguese", SupportedLanguage::English},
             Case{"fr", SupportedLanguage::English},
             Case{"ja", SupportedLanguage::English},
             Case{"est", SupportedLanguage::English},  // Estonian's code only starts like Spanish's
             Case{"", SupportedLanguage::English},
         }) {
        EXPECT_EQ(ChooseLanguage(c.device), c.chosen) << c.device;
    }
}

TEST(LanguageChoice, EnvironmentVariablesInOrderOfPrecedence) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // LANGUAGE wins over LC_ALL, which wins over LANG, and only the first entry of a colon list
    // counts. Empty, C and POSIX values are passed over: in the fourth case three variables are
    // set but say nothing, so LANG's zh_TW is used.
    for (const Case& c : {
             Case{{{"LANG", "es_ES.UTF-8"}}, "es_ES.UTF-8"},
             Case{{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, "zh_CN.UTF-8"},
             Case{{{"LANGUAGE", "es:en"}, {"LC_ALL", "zh_CN.UTF-8"}}, "es"},
             Case{{{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LC_MESSAGES", "C.UTF-8"}, {"LANG", "zh_TW"}}, "zh_TW"},
             Case{{{"LANG", "POSIX"}}, ""},
             Case{{}, ""},
         }) {
        // Returns null for a variable that is not in the map, as the real function does for an
        // unset one; an empty variable gives an empty string instead. The pointer refers to the
        // case's own map, which outlives the call.
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DeviceLanguageFromEnvironment(getenv), c.language);
    }
}

TEST(LanguageChoice, NamesReadBackToTheirValues) {
    // Going from value to name and back fails if two values share a name, because that name can be
    // read back as only one of them.
    for (const auto& [value, name] : kTextTypes) EXPECT_EQ(ParseTextType(TextTypeName(value)), value) << name;
    for (const auto& [value, name] : kSupportedLanguages)
        EXPECT_EQ(ParseSupportedLanguage(LanguageValueName(value)), value) << name;
    // These two numbers are pinned, so inserting or reordering text types must not shift them.
    EXPECT_EQ(static_cast<int>(*ParseTextType("CheckMsg_BackHome")), 80);
    EXPECT_EQ(static_cast<int>(*ParseTextType("CheckTitle_BackHome")), 46);
    EXPECT_FALSE(ParseTextType("CheckNothing"));
    // A number with no entry in the table gives an empty name.
    EXPECT_EQ(TextTypeName(static_cast<TextType>(5)), "");
}

}  // namespace
}  // namespace data
