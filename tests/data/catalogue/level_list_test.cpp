/*
 * Checks that one levelList entry in an object file grows into the list, its level data and its
 * scenes, and that mistakes in such an entry are reported. The fixture writes YAML into a
 * temporary folder, reads it into a DataObjectLibrary and uses a CatalogueRun for the catalogue
 * and the running scene. Files have to be written before the library reads the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "data/support/catalogue_run.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "framework/assets/data_object_library.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_info.h"
#include "framework/scenes/scene_management_system.h"
#include "support/temp_dir.h"

namespace data {
namespace {

class LevelListTest : public ::testing::Test {
protected:
    // Creates the parent folders first, because opening a file in a missing folder fails silently
    // here. The stream is a temporary, so the file is closed when the statement ends, and a second
    // call with the same path replaces the text.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content.path() / path).parent_path());
        std::ofstream(content.path() / path) << text;
    }
    // The kinds are added before the folder is read, as its entries are of kind levelList.
    void Read() {
        AddCatalogueKinds(library);
        library.ReadFolders(content.path(), {"objects"}, c.rt().catalog());
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the run and
    // the library that use it.
    support::TempDir content;
    testing::CatalogueRun c;
    framework::DataObjectLibrary library;
};

TEST_F(LevelListTest, ATitleWithDataGetsItsDataEntryAndSceneAndTheListNameBindsThemAll) {
    Write("objects/levels.yaml", R"(
- name: Play
  kind: group
- name: 寻物关卡
  kind: levelList
  mode: finding
  file: levels/list
  play: Play
)");
    Write("levels/list.yaml", R"(
titles:
  - {levelSceneName: Main_厨房, data: levels/kitchen, defaultUnlockState: true}
  - {levelSceneName: Main_卧室}
)");
    Write("levels/kitchen.yaml", "levelTemplate: levels/kitchen_picture\nitemInfos: [{name: cup}]\n");
    Read();

    // The kitchen scene was never written as an object: it is derived from the title's data key,
    // with the level data as its child asset and the entry's play group as its child group.
    auto scene = library.FindAs<framework::SceneInfo>("Main_厨房");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->childAssets.size(), 1u);
    EXPECT_EQ(scene->childAssets[0]->name(), "厨房");
    ASSERT_EQ(scene->childGroups.size(), 1u);
    EXPECT_EQ(scene->childGroups[0]->name(), "Play");
    EXPECT_EQ(library.Find("Main_卧室"), nullptr) << "a title without data derives nothing";

    // Naming only the list has to bring in the data and the scene as well, with the list first.
    const auto bound = library.Resolve(engine::content::ParseYaml("[寻物关卡]", "settings"));
    std::vector<std::string> names;
    for (const auto& o : bound) names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"寻物关卡", "厨房", "Main_厨房"}));

    // Bound and entered, the scene publishes its level's data, and the list's title is found by scene.
    RegisterCatalogueKinds(c.rt(), FINDLING_BAKED_DIR);
    // Binds only what the list's name resolved to, so the level data found below can have come
    // from nowhere else.
    framework::BindDataObjects(c.rt(), bound);
    c.Step(2);
    framework::SceneManagementSystem::EnterScene(c.rt(), "Main_厨房");
    ASSERT_TRUE(c.StepUntil([&] { return FindingGameLevelInfo::currentLevelInfo(c.rt()) != nullptr; }));
    EXPECT_EQ(FindingGameLevelInfo::currentLevelInfo(c.rt())->levelTemplate, "levels/kitchen_picture");
}

TEST_F(LevelListTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: L, kind: levelList, mode: cooking, file: levels/list, play: Play}\n", "cooking"},
        {"- {name: L, kind: levelList, file: levels/list, play: Play}\n", "mode"},
        {"- {name: L, kind: levelList, mode: diff, file: levels/missing, play: Play}\n", "missing"},
        {"- {name: L, kind: levelList, mode: diff, file: levels/list, play: Play, colour: red}\n", "colour"},
    };
    // The list itself is valid, though empty, so in the cases that point to it the fault lies in
    // the entry alone.
    Write("levels/list.yaml", "titles: []\n");
    for (const auto& [entry, says] : cases) {
        // A new library for each case, since the entries all use the name L and should not meet
        // one left by the case before.
        framework::DataObjectLibrary fresh;
        AddCatalogueKinds(fresh);
        Write("objects/levels.yaml", entry);
        try {
            fresh.ReadFolders(content.path(), {"objects"}, c.rt().catalog());
            ADD_FAILURE() << "accepted: " << entry;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace data
