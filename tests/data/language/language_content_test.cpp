// Checks the shipped language content: every numbered text has a text in every language, the tables carry
// the same keys and placeholders, and the configuration points at tables and image folders that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/language/language_assets.h"
#include "data/language/language_manager.h"
#include "data/language/multi_language_table.h"
#include "engine/content/yaml_reader.h"
#include "engine/runtime/runtime.h"
#include "language_fixture.h"

namespace data {
namespace {

const std::filesystem::path kContent = std::filesystem::path(FINDLING_SOURCE_DIR) / "content";

struct Language {
    SupportedLanguage language;
    const char* code;
};
// The order counts: the configuration test compares row i of LanguageConfig.yaml with entry i
// here, so a new language takes the same position in both.
constexpr Language kLanguages[] = {
    {SupportedLanguage::Chinese, "zh"}, {SupportedLanguage::English, "en"}, {SupportedLanguage::Spanish, "es"}};

LanguageTable Table(const char* code) {
    return ReadLanguageTableFile(kContent / "language" / (std::string(code) + ".yaml"),
                                 std::string("language/") + code + ".yaml");
}

MultiLanguageTable MessageTable() {
    return ReadMultiLanguageTable(
        engine::content::ReadYamlFile((kContent / "language/message_table.yaml").string(), "message_table.yaml"));
}

/// The "{n}" placeholders of a text.
std::set<std::string> Placeholders(const std::string& text) {
    // A set drops order and repeats: a translation may swap {0} and {1} or use one of them twice
    // and still compare equal.
    std::set<std::string> out;
    // The search goes on one character after the opening brace, not after the closing one, so a
    // brace inside a rejected span still gets its turn: in {a{1} the span a{1 is refused and {1}
    // is found next.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos)
            out.insert("{" + inside + "}");
    }
    return out;
}

TEST(LanguageContent, TheMessageTableHasOneRowForEveryTextType) {
    const MultiLanguageTable table = MessageTable();
    for (const auto& [type, name] : kTextTypes) {
        int rows = 0;
        // The comparison adds 0 or 1. All rows are counted, so a type entered twice shows as 2,
        // which a lookup with Find would not reveal.
        for (const TextInfo& info : table.multiLanguaageStrings) rows += info.type == type;
        EXPECT_EQ(rows, type == TextType::Null ? 0 : 1) << name;
    }
}

TEST(LanguageContent, EveryTextTypeHasATextInEveryLanguage) {
    const MultiLanguageTable messages = MessageTable();
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        const LanguageTable table = Table(l.code);
        for (const auto& [type, name] : kTextTypes) {
            if (type == TextType::Null) continue;
            const TextInfo* info = messages.Find(type);
            // ASSERT, because info is dereferenced next; a type without a row ends the whole test,
            // not just this language.
            ASSERT_NE(info, nullptr) << name;
            std::string text;
            EXPECT_TRUE(table.FindValue(info->textStrings.holderKey, text)) << name;
            EXPECT_FALSE(text.empty()) << name;
        }
    }
}

TEST(LanguageContent, TablesShareKeysAndPlaceholdersWithTheChineseTable) {
    const LanguageTable main = Table("zh");
    // Chinese is compared with itself too, which adds nothing for keys and placeholders but checks
    // its own texts for emptiness.
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        const LanguageTable table = Table(l.code);
        for (const auto& [key, text] : main.languageDictionary) {
            std::string other;
            if (!table.FindValue(key, other)) {
                ADD_FAILURE() << "missing " << key;
                continue;
            }
            EXPECT_FALSE(other.empty()) << key;
            EXPECT_EQ(Placeholders(other), Placeholders(text)) << key << ": " << other;
        }
        // The loop above finds keys the translation lacks, this one keys it has on its own;
        // together they make the two key sets equal.
        for (const auto& [key, text] : table.languageDictionary)
            EXPECT_TRUE(main.languageDictionary.contains(key)) << "not in the Chinese table: " << key;
    }
}

TEST(LanguageContent, ConfigurationRowsPointAtTablesAndImageFolders) {
    const LanguageConfig config =
        ReadLanguageConfigFile(kContent / "language/LanguageConfig.yaml", "language/LanguageConfig.yaml");
    ASSERT_EQ(config.TableList.size(), std::size(kLanguages));
    std::set<std::string> imageNames;
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const auto& row = config.TableList[i];
        const Language& l = kLanguages[i];
        SCOPED_TRACE(l.code);
        EXPECT_EQ(row.LanguageName, l.language);
        EXPECT_EQ(row.TableName, std::string("language/") + l.code);
        EXPECT_EQ(row.ImagePath, std::string("art/lang/") + l.code);
        // Every language draws the same localised images.
        std::set<std::string> names;
        // Only the stem is kept, so logo.png and logo.jpg would count as the same image. A folder
        // that does not exist makes directory_iterator throw, which fails the test.
        for (const auto& f : std::filesystem::directory_iterator(kContent / row.ImagePath))
            names.insert(f.path().stem().string());
        EXPECT_FALSE(names.empty());
        // The first language sets the list the others must match; a name too many or too few in a
        // later folder fails the comparison.
        if (imageNames.empty()) imageNames = names;
        EXPECT_EQ(names, imageNames);
    }
}

TEST(LanguageContent, LoadsThroughTheAssetLoaderAndShowsTheBackHomeDialog) {
    struct Case {
        const char* device;
        const char* ok;
        const char* title;
    };
    for (const Case& c : {Case{"zh_CN", "确定", "回到主页"}, Case{"es_ES", "Aceptar", "Volver al inicio"},
                          Case{"de_DE", "OK", "Back to home"}}) {
        SCOPED_TRACE(c.device);
        // Each case gets a fresh runtime because a run settles on one language: a second
        // SetDeviceLanguage with another language throws.
        engine::Runtime runtime{engine::Runtime::Options{}};
        auto& language = LanguageManager::Of(runtime);
        InstallLanguageContent(runtime, kContent);
        language.SetDeviceLanguage(c.device);
        int finished = 0;
        language.LoadLanguageFinish().Subscribe(runtime.lifetime(), [&] { ++finished; });
        language.LoadLgConfig();
        auto messages = runtime.loader().Load<MultiLanguageTable>(kMessageTableAddress);
        // The language and the message table load independently; both are needed, since GetString
        // takes the key from the one and the text from the other.
        testing::StepUntil(runtime, [&] { return finished > 0 && messages.done(); });
        ASSERT_EQ(finished, 1);
        ASSERT_TRUE(messages.loaded()) << messages.error();
        EXPECT_EQ(messages->GetString(language, TextType::CheckOK), c.ok);
        EXPECT_EQ(messages->GetString(language, TextType::CheckTitle_BackHome), c.title);
        // One argument is passed, so in 2/3 the 2 is filled in and the 3 has to come from the text
        // itself.
        EXPECT_NE(messages->GetString(language, TextType::CheckMsg_GotStartRestart, 2).find("2/3"), std::string::npos);
    }
}

}  // namespace
}  // namespace data
