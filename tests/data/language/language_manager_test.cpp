/*
 * Drives LanguageManager from device code to displayed text against small YAML files in a
 * temporary folder. A run goes through InstallLanguageContent, SetDeviceLanguage, the
 * subscriptions and LoadLgConfig, and then steps frames until a finish or a failure has been
 * counted. The fixture's Start does this for its own runtime; tests that loop over device codes or
 * broken files build a runtime per case, since the choice of language holds for a run. Files have
 * to be rewritten before Start loads them.
 */
#include "data/language/language_manager.h"

#include <gtest/gtest.h>

#include "data/language/language_holder.h"
#include "data/language/multi_language_table.h"
#include "language_fixture.h"

namespace data {
namespace {

using testing::LanguageFixture;

class LanguageManagerTest : public LanguageFixture {};

TEST_F(LanguageManagerTest, DeviceLanguagePicksTheTableAndImageFolder) {
    struct Case {
        const char* device;
        const char* name;
        const char* hello;
        const char* images;
    };
    // An encoding suffix, a hyphen instead of an underscore, and a language without a table, which
    // falls back to English.
    for (const Case& c :
         {Case{"zh_CN.UTF-8", "Chinese", "你好", "art/lang/zh"}, Case{"es-MX", "Spanish", "Hola", "art/lang/es"},
          Case{"pt_BR", "English", "Hello", "art/lang/en"}}) {
        SCOPED_TRACE(c.device);
        // These locals hide the fixture's members of the same name; only the fixture's files in
        // content are used.
        engine::Runtime runtime{engine::Runtime::Options{}};
        auto& language = LanguageManager::Of(runtime);
        InstallLanguageContent(runtime, content.path());
        language.SetDeviceLanguage(c.device);
        int finished = 0;
        language.LoadLanguageFinish().Subscribe(runtime.lifetime(), [&] { ++finished; });
        language.LoadLgConfig();
        testing::StepUntil(runtime, [&] { return finished > 0; });
        ASSERT_EQ(finished, 1);
        EXPECT_EQ(language.currentLanguageName(), c.name);
        EXPECT_EQ(language.Text("hello"), c.hello);
        EXPECT_EQ(language.currentImagePath(), c.images);
        EXPECT_EQ(language.ImageAddress("logo"), std::string(c.images) + "/logo.png");
        EXPECT_FALSE(language.failure());
    }
}

TEST_F(LanguageManagerTest, TheLanguageIsChosenOnceForTheRun) {
    language.SetDeviceLanguage("es");
    EXPECT_EQ(language.CurrentLanguage(), SupportedLanguage::Spanish);
    // Another region of the chosen language is no change, so es_ES after es passes; zh is a
    // change, throws and leaves Spanish in place.
    EXPECT_NO_THROW(language.SetDeviceLanguage("es_ES"));
    EXPECT_THROW(language.SetDeviceLanguage("zh"), engine::UsageError);
    EXPECT_EQ(language.CurrentLanguage(), SupportedLanguage::Spanish);
}

TEST_F(LanguageManagerTest, BrokenFilesFailNamingFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;  // the file and line the message must point at
    };
    for (const Case& c : {
             Case{"en.yaml", "texts:\n  CheckOK: OK\n  CheckOK: Fine\n", "language/en.yaml:3"},
             Case{"en.yaml", "texts:\n  CheckOK: [OK\n", "language/en.yaml:"},
             Case{"en.yaml", "texts:\n  CheckOK:\n    nested: no\n", "language/en.yaml:3"},
             Case{"LanguageConfig.yaml", "TableList:\n  - {LanguageName: Klingon, TableName: x, ImagePath: y}\n",
                  "language/LanguageConfig.yaml:2"},
             Case{"LanguageConfig.yaml", "TableList:\n  - {LanguageName: Chinese, TableName: language/zh}\n",
                  "language/LanguageConfig.yaml:2"},
         }) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        support::TempDir folder;
        // Each case starts from a new copy of the good files, so the one file overwritten next is
        // the only difference and no damage carries over to the next case.
        std::filesystem::copy(content.path() / "language", folder.path() / "language");
        std::ofstream(folder.path() / "language" / c.file) << c.text;

        engine::Runtime runtime{engine::Runtime::Options{}};
        auto& language = LanguageManager::Of(runtime);
        InstallLanguageContent(runtime, folder.path());
        language.SetDeviceLanguage("en");
        int finished = 0, failed = 0;
        language.LoadLanguageFinish().Subscribe(runtime.lifetime(), [&] { ++finished; });
        language.LoadFailed().Subscribe(runtime.lifetime(), [&] { ++failed; });
        language.LoadLgConfig();
        // Waits for the failure alone: a broken file that loads after all runs into the deadline
        // of StepUntil and is reported there.
        testing::StepUntil(runtime, [&] { return failed > 0; });

        ASSERT_EQ(failed, 1);
        EXPECT_EQ(finished, 0);
        ASSERT_TRUE(language.failure());
        EXPECT_NE(language.failure()->message.find(c.mentions), std::string::npos) << language.failure()->message;
        try {
            language.ThrowIfFailed();
            ADD_FAILURE() << "ThrowIfFailed did not throw";
        } catch (const LanguageLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("获取语言"), std::string::npos);
        }
    }
}

TEST_F(LanguageManagerTest, AConfigurationWithoutTheChosenLanguageFailsInsteadOfWaiting) {
    Write("LanguageConfig.yaml", "TableList:\n  - {LanguageName: Chinese, TableName: language/zh, ImagePath: a}\n");
    Start("es");
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(language.failure());
    EXPECT_NE(language.failure()->message.find("LanguageConfig.yaml"), std::string::npos);
    EXPECT_NE(language.failure()->message.find("Spanish"), std::string::npos);
}

TEST_F(LanguageManagerTest, AMissingTableFileFailsNamingIt) {
    Write("LanguageConfig.yaml", "TableList:\n  - {LanguageName: English, TableName: language/fr, ImagePath: a}\n");
    Start("en");
    ASSERT_TRUE(language.failure());
    EXPECT_EQ(language.failure()->address, "language/fr");
    EXPECT_NE(language.failure()->message.find("language/fr"), std::string::npos);
    const auto errors = engine::log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("获取语言表失败-加载失败"), std::string::npos);
}

TEST_F(LanguageManagerTest, ChangeLanguageSwitchesTablesAndReleasesTheOldOne) {
    Start("zh");
    ASSERT_EQ(finishes, 1);
    // Baseline of live loads with one table in use. After the switch the count must be the same:
    // one table more, one table released.
    const std::size_t held = runtime.loader().live();
    std::vector<std::string> changes;
    language.OnLanguageChange().Subscribe(runtime.lifetime(), [&](const std::string& n) { changes.push_back(n); });

    language.ChangeLanguage("Chinese");  // the current one: nothing
    Frames(3);
    EXPECT_TRUE(changes.empty());

    language.ChangeLanguage("Spanish");
    RunUntil([&] { return !changes.empty(); });
    Frames(2);  // the old table is freed in the update after its release
    EXPECT_EQ(changes, std::vector<std::string>{"Spanish"});
    EXPECT_EQ(language.currentLanguageName(), "Spanish");
    EXPECT_EQ(language.currentImagePath(), "art/lang/es");
    EXPECT_EQ(language.Text("hello"), "Hola");
    EXPECT_EQ(runtime.loader().live(), held);
    // LoadLanguageFinish belongs to the first load; a later switch is announced by
    // OnLanguageChange alone.
    EXPECT_EQ(finishes, 1);
}

// A table cut short at a line end parses; the keys the message table needs are what give it away, both at
// the start and when the player switches to it later (the table in use stays).
TEST_F(LanguageManagerTest, ATableWithoutARequiredKeyFailsNamingFileAndKey) {
    Write("es.yaml", "texts:\n  hello: Hola\n");
    // Set before Start, so the Chinese table is held to the keys too and passes; the short Spanish
    // table does no harm until the switch asks for it.
    language.RequireKeys({"CheckOK", "hello"});
    Start("zh");
    ASSERT_EQ(finishes, 1);
    EXPECT_FALSE(language.failure());
    const std::size_t held = runtime.loader().live();

    language.ChangeLanguage("Spanish");
    RunUntil([&] { return failures > 0; });
    Frames(2);  // a release frees in the next update
    ASSERT_TRUE(language.failure());
    EXPECT_EQ(language.failure()->address, "language/es");
    EXPECT_NE(language.failure()->message.find("language/es.yaml 缺少文字键: CheckOK"), std::string::npos)
        << language.failure()->message;
    EXPECT_EQ(language.currentLanguageName(), "Chinese");
    EXPECT_EQ(language.Text("CheckOK"), "确定");
    EXPECT_EQ(runtime.loader().live(), held) << "the refused table is still held";
}

TEST_F(LanguageManagerTest, HoldersResolveAgainstTheCurrentTable) {
    LanguageHolder finished{"CheckOK", "默认", false};
    // The third field makes a holder answer with its default text and ignore the table. Without it
    // a missing key gives an empty text, not the default.
    LanguageHolder testing{"CheckOK", "默认", true};
    LanguageHolder missing{"no.such.key", "默认", false};
    EXPECT_EQ(finished.holderValue(language), "") << "nothing loaded yet";
    Start("en");
    EXPECT_EQ(finished.holderValue(language), "OK");
    EXPECT_EQ(testing.holderValue(language), "默认");
    EXPECT_EQ(missing.holderValue(language), "");
}

TEST_F(LanguageManagerTest, MessageTableGetString) {
    // The quotes are needed: a YAML value that begins with a bare brace would be read as a map.
    Write("en.yaml", "texts:\n  CheckOK: OK\n  stars: \"{0} of {1} stars\"\n");
    Start("en");
    MultiLanguageTable table;
    // CheckMsg_GotStartRestart has two rows, and CheckCancel a key that en.yaml lacks. A missing
    // key gives an empty text, while a type without any row throws.
    table.multiLanguaageStrings = {{TextType::CheckOK, {"CheckOK"}},
                                   {TextType::CheckCancel, {"not.in.table"}},
                                   {TextType::CheckMsg_GotStartRestart, {"stars"}},
                                   {TextType::CheckMsg_GotStartRestart, {"CheckOK"}}};
    EXPECT_EQ(table.GetString(language, TextType::CheckOK), "OK");
    EXPECT_EQ(table.GetString(language, TextType::CheckCancel), "");
    EXPECT_EQ(table.GetString(language, TextType::CheckMsg_GotStartRestart, 2, 3), "2 of 3 stars")
        << "the first row of a type wins";
    EXPECT_THROW(table.GetString(language, TextType::CheckMsg_BackHome), engine::ContentError);
}

TEST(FormatComposite, FillsNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    };
    // Doubled braces stand for literal ones: in {{0}} {0} with 7 the first part comes out as {0}
    // and the second as 7.
    for (const Case& c :
         {Case{"第 {0} 关", {"3"}, "第 3 关"}, Case{"{1}/{0}", {"a", "b"}, "b/a"}, Case{"{0}{0}", {"x"}, "xx"},
          Case{"{{0}} {0}", {"7"}, "{0} 7"}, Case{"无参数", {}, "无参数"}, Case{"", {}, ""}}) {
        EXPECT_EQ(FormatComposite(c.pattern, c.args), c.out) << c.pattern;
    }
    // One argument is given, so {1} is out of range; the others are an unclosed brace, a name
    // instead of a number, a stray closing brace and an empty placeholder.
    for (const char* bad : {"{1}", "{0", "{x}", "a } b", "{}"})
        EXPECT_THROW(FormatComposite(bad, {"only"}), engine::ContentError) << bad;
    EXPECT_EQ(FormatArg(2.5f), "2.5");
    EXPECT_EQ(FormatArg(12), "12");
}

}  // namespace
}  // namespace data
