// The global settings: what start-up drops from the shared group, and how the authored file is read.
#include <gtest/gtest.h>

#include "data/rules/stats_manager.h"
#include "data/settings/game_setting.h"
#include "data/support/saved_run.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "framework/assets/data_object_library.h"

namespace data {
namespace {

using testing::SavedRun;

// Common and Shared both list the first two tutorials, so an unload that reached beyond Common
// would show up as missing entries in Shared. The scene gives FirstScene and the home scene fields
// something of the right kind to name.
constexpr const char* kGroups = R"(
- {name: Main_Tutorial_FindingGame, kind: data}
- {name: Main_Tutorial_BSFindingGame, kind: data}
- {name: Main_Tutorial_PuzzleGame, kind: data}
- {name: Common, kind: group, assets: [Main_Tutorial_FindingGame, Main_Tutorial_BSFindingGame, Main_Tutorial_PuzzleGame]}
- {name: Shared, kind: group, assets: [Main_Tutorial_FindingGame, Main_Tutorial_BSFindingGame]}
- {name: Main_普通寻物, kind: scene, groups: [Common]}
)";

class GameSettingTest : public ::testing::Test {
protected:
    GameSettingTest() {
        // Restart has to come first: run.rt is null until then, and Read takes the catalog from
        // that runtime.
        run.Restart();
        library.Read(engine::content::ParseYaml(kGroups, "groups.yaml"), run.dir.path(), run.rt->catalog());
        library.Link();
    }
    std::vector<std::string> Entries(const std::string& group) {
        std::vector<std::string> out;
        // The result of FindAs is used unchecked, so the name must be that of a group in kGroups.
        for (const auto& e : library.FindAs<framework::AddressableAssetGroup>(group)->childAssets)
            out.push_back(e->name());
        return out;
    }

    // Declared before library, so the runtime outlives the library that was read against its
    // catalog.
    SavedRun run;
    framework::DataObjectLibrary library;
};

TEST_F(GameSettingTest, FinishedTutorialsLeaveCommonOnlyAndTheBigSceneOneStays) {
    GameSetting::UnLoadTutorials(*run.rt, *library.Find("Common"));
    EXPECT_EQ(Entries("Common").size(), 3u) << "nothing finished yet";

    StatsManager::Of(*run.rt).FinishedTutorial(TutorialType::FindingGame);
    StatsManager::Of(*run.rt).FinishedTutorial(TutorialType::BSFindingGame);
    // The last name is a plain data object, not a group, and the call must accept it without harm.
    // Of Common's three entries only Main_Tutorial_FindingGame goes: the BS one stays although it
    // is finished, and the puzzle one was never finished.
    for (const char* name : {"Common", "Shared", "Main_Tutorial_FindingGame"})
        GameSetting::UnLoadTutorials(*run.rt, *library.Find(name));
    EXPECT_EQ(Entries("Common"), (std::vector<std::string>{"Main_Tutorial_BSFindingGame", "Main_Tutorial_PuzzleGame"}));
    EXPECT_EQ(Entries("Shared").size(), 2u) << "another group keeps its entries";
}

TEST_F(GameSettingTest, ReadsTheAuthoredFieldsAndRefusesMistakesAtTheirLine) {
    // Scenes and assets are written as names and looked up in library. Two fields that name the
    // same scene therefore hold the same object, which the FirstScene comparison below relies on.
    auto s = GameSetting::Read(*run.rt,
                               engine::content::ParseYaml("FindingGameMaxItemCount: 12\nCameraLerpSpeed: 0.25\n"
                                                          "normalfindingGameHomeScene: Main_普通寻物\n"
                                                          "table: language/message_table\nFirstScene: Main_普通寻物\n"
                                                          "Assets: [Common, Main_普通寻物]\n",
                                                          "GameSetting.yaml"),
                               library);
    EXPECT_EQ(s->FindingGameMaxItemCount, 12);
    EXPECT_FLOAT_EQ(s->CameraLerpSpeed, 0.25f);
    EXPECT_EQ(s->FirstScene, s->normalfindingGameHomeScene);
    EXPECT_FALSE(s->diffGameHomeScene) << "a mode whose home is left out has none";
    ASSERT_EQ(s->Assets.size(), 2u);
    EXPECT_EQ(s->Assets[0]->name(), "Common");

    // Each text breaks one rule and keeps the rest valid, so a refusal can be traced to that rule.
    // The last one has a key that is not a setting, which must be refused and not skipped.
    for (const char* bad : {"table: language/message_table\nFirstScene: Common\n",  // a group, not a scene
                            "table: language/message_table\nFirstScene: Main_普通寻物\nAssets: [Nobody]\n",
                            "FirstScene: Main_普通寻物\n",  // no message table
                            "table: language/message_table\nFirstScene: Main_普通寻物\nMaxItems: 3\n"}) {
        try {
            GameSetting::Read(*run.rt, engine::content::ParseYaml(bad, "GameSetting.yaml"), library);
            ADD_FAILURE() << "taken: " << bad;
        } catch (const engine::ContentError& e) {
            // The name given to ParseYaml must come back in the message, so that an author can
            // tell which file to correct.
            EXPECT_NE(std::string(e.what()).find("GameSetting.yaml"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace data
