/*
 * Checks the path from YAML files to data objects: reading entries, linking the names they list,
 * cataloguing their assets, and finally loading a scene built from them. The first tests need no
 * stepping and look at the library and the catalog only. The refusal table pins whole error texts,
 * including the line each one names. The last test adds the real content loader and steps the
 * runtime until its worker threads deliver, so it alone depends on real time.
 */
#include "framework/assets/data_object_library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/temp_folder.h"
#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/addressable_system.h"
#include "framework/assets/asset_components.h"
#include "framework/assets/asset_kinds.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_management_system.h"

namespace framework {
namespace {

using engine::assets::testing::TempFolder;

// The group stands before the entries it lists, so names can be linked only after the whole file
// is read. The data entry gives no path, so its name serves as one: levels/forest is read from
// levels/forest.yaml.
const char* kCommon = R"(
- name: Common
  kind: group
  assets: [Main_Tutorial_FindingGame, levels/forest]
- name: Main_Tutorial_FindingGame
  kind: template
  template: ui/tutorial
  rootType: Sprite
  sortingOrder: 20
  forceReset: true
- name: levels/forest
  kind: data
  persistent: true
)";

// Home refers to Common, which lives in another folder, and to Level and HomePanel, which come
// after it. HomePanel leaves out the optional keys, so it shows the defaults.
const char* kScenes = R"(
- name: Home
  kind: scene
  assets: [HomePanel]
  groups: [Common]
  relatedScenes: [Level]
- name: Level
  kind: scene
- name: HomePanel
  kind: template
  template: ui/home_panel
)";

class DataObjectLibraryTest : public ::testing::Test {
protected:
    DataObjectLibraryTest() {
        engine::log::SetQuiet(true);
        engine::log::TakeErrors();
    }
    TempFolder folder;
    engine::Runtime runtime{engine::Runtime::Options{}};
    DataObjectLibrary library;
};

TEST_F(DataObjectLibraryTest, ReadsEntriesGroupsAndScenesAndCataloguesTheirAssets) {
    folder.Write("assets/common.yaml", kCommon);
    folder.Write("scenes/home.yaml", kScenes);
    // Three entries from each of the two files. The names that cross from one file to the other
    // are already linked when this returns.
    EXPECT_EQ(library.ReadFolders(folder.root(), {"assets", "scenes"}, runtime.catalog()), 6u);

    auto tutorial = library.FindAs<AddressableAsset_Template>("Main_Tutorial_FindingGame");
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->rootType, TemplateRootType::Sprite);
    EXPECT_EQ(tutorial->sortingOrder, 20);
    EXPECT_TRUE(tutorial->forceReset);
    EXPECT_FALSE(tutorial->persistent);
    auto panel = library.FindAs<AddressableAsset_Template>("HomePanel");
    EXPECT_EQ(panel->rootType, TemplateRootType::Ui);
    auto forest = library.FindAs<AddressableAssetT<engine::Node>>("levels/forest");
    ASSERT_TRUE(forest);
    EXPECT_TRUE(forest->persistent);

    auto home = library.FindAs<SceneInfo>("Home");
    ASSERT_TRUE(home);
    ASSERT_EQ(home->relatedScenes.size(), 1u);
    EXPECT_EQ(home->relatedScenes[0], library.Find("Level"));
    std::vector<std::string> names;
    for (const auto& a : home->GetChildAssets()) names.push_back(a->name());
    // The scene's own assets come first, then those of its groups in their listed order.
    EXPECT_EQ(names, (std::vector<std::string>{"HomePanel", "Main_Tutorial_FindingGame", "levels/forest"}));

    struct Source {
        const char* address;
        const char* file;
        const char* kind;
    };
    for (const Source& s : {Source{"Main_Tutorial_FindingGame", "ui/tutorial.yaml", kTemplateKind},
                            Source{"HomePanel", "ui/home_panel.yaml", kTemplateKind},
                            Source{"levels/forest", "levels/forest.yaml", kDataKind}}) {
        SCOPED_TRACE(s.address);
        const auto* entry = runtime.catalog().Find(s.address);
        ASSERT_NE(entry, nullptr);
        // The catalog holds full paths: the root, then the template path or the name, with .yaml
        // added.
        EXPECT_EQ(entry->file, folder.root() / s.file);
        EXPECT_EQ(entry->kind, s.kind);
    }
    EXPECT_EQ(runtime.catalog().Find("Common"), nullptr);  // groups have no asset

    auto listed = library.Resolve(engine::content::ParseYaml("[Common, Home]", "settings.yaml"));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1], home);
    // A plain check that something is thrown would not do, because the message must give the place
    // and the name for whoever edits the file.
    try {
        library.Resolve(engine::content::ParseYaml("[Common, Nowhere]", "settings.yaml"));
        ADD_FAILURE() << "an unknown name was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_STREQ(e.what(), "settings.yaml:1: no data object 'Nowhere'");
    }
}

TEST_F(DataObjectLibraryTest, RefusesMistakesNamingTheLine) {
    struct Case {
        const char* what;
        const char* yaml;
        const char* error;
    };
    const Case cases[] = {
        {"unknown kind", "- {name: A, kind: sprite}", "objects.yaml:1: no data object kind 'sprite'"},
        {"unknown key", "- name: A\n  kind: template\n  sortOrder: 3", "objects.yaml:3: a template has no 'sortOrder'"},
        {"a name twice", "- {name: A, kind: data}\n- {name: A, kind: group}",
         "objects.yaml:2: a second data object is named 'A'"},
        {"a missing name", "- name: G\n  kind: group\n  assets: [A, B]\n- {name: A, kind: data}",
         "objects.yaml:3: 'G' lists 'B', which is no data object"},
        {"a name of the wrong kind", "- name: G\n  kind: group\n  assets: [H]\n- {name: H, kind: group}",
         "objects.yaml:3: 'G' lists 'H', which is of another kind here"},
        {"a root type", "- name: T\n  kind: template\n  rootType: World",
         "objects.yaml:3: rootType is one of Ui, Sprite, not 'World'"},
        {"not a list", "name: A", "objects.yaml:1: a data object file is a list of entries"},
        {"a nesting loop", "- {name: G, kind: group, groups: [H]}\n- {name: H, kind: group, groups: [G]}",
         "objects.yaml:1: the group 'G' is nested in itself (G -> H -> G)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new library for each case, since names read by an earlier row would otherwise count as
        // duplicates.
        DataObjectLibrary fresh;
        try {
            // Read and Link share the try block, so a row passes whichever of the two finds the
            // mistake.
            fresh.Read(engine::content::ParseYaml(c.yaml, "objects.yaml"), folder.root(), runtime.catalog());
            fresh.Link();
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The whole road on real files: the engine loader reads templates and data on its workers.
TEST_F(DataObjectLibraryTest, EntersASceneBuiltFromContentFiles) {
    folder.Write("ui/base_panel.yaml", "name: Panel\nchildren:\n  - name: title\n");
    // Builds on base_panel but sets its own name and position, so the finished panel must have the
    // inherited title child as well as the new values.
    folder.Write("ui/home_panel.yaml", "use: ui/base_panel\nname: HomePanel\nat: [0, 3]\n");
    folder.Write("ui/tutorial.yaml", "name: Tutorial\n");
    folder.Write("levels/forest.yaml", "items: 12\n");
    folder.Write("assets/common.yaml", kCommon);
    folder.Write("scenes/home.yaml", kScenes);
    // No levels/missing.yaml is written, so this entry fails on each try while the rest of the
    // scene loads.
    folder.Write("assets/broken.yaml",
                 "- {name: levels/missing, kind: data}\n- {name: Broken, kind: group, assets: "
                 "[levels/missing]}\n");
    engine::content::TemplateLibrary templates(folder.root(), runtime.types(), &runtime);
    RegisterContentKinds(runtime, templates);
    InstallSceneSystems(runtime);
    library.ReadFolders(folder.root(), {"assets", "scenes"}, runtime.catalog());
    engine::Object& gameRoot = runtime.root().CreateChild("GameRoot");
    engine::Object& uiRoot = runtime.root().CreateChild("UiRoot");
    // The roots are set before the first step, so they are in place when a template is
    // instantiated: Ui templates go under uiRoot, Sprite ones under gameRoot.
    AddressableAsset_Template::SetRoots(runtime, &gameRoot, &uiRoot);
    BindDataObjects(runtime, library.all());

    int instantiated = 0, brokenReleases = 0;
    // Subscribed before the first step so that no message is missed. Each condition adds 0 or 1 to
    // its counter.
    runtime.broker().Receive<EventMessage>().Subscribe(runtime.lifetime(), [&](const EventMessage& m) {
        instantiated += m.type == EventType::SceneInstantiated && m.senderName == "Home";
        brokenReleases += m.type == EventType::AssetsReleased && m.senderName == "levels/missing";
    });
    // Gives the newly bound objects a pass to receive their parts before anything is requested of
    // them.
    runtime.Step(1 / 60.f);
    ASSERT_TRUE(SceneManagementSystem::EnterScene(runtime, "Home"));
    // Home does not list Broken, so it is requested separately.
    RequestLoad(runtime.world(), library.Find("Broken")->entity(), runtime.time().time);
    // Loads finish on worker threads: give them real time, frame by frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for both the scene and a third failure, since either may come first. If the deadline
    // passes, the checks below fail instead of the test hanging.
    while ((instantiated == 0 || brokenReleases < 3) && std::chrono::steady_clock::now() < deadline) {
        runtime.Step(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(instantiated, 1);

    engine::Object* panel = uiRoot.Child("HomePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->Child("title"), nullptr);
    EXPECT_EQ(panel->local().position, glm::vec2(0, 3));
    // The object takes its name from the template file, Tutorial, and not from the entry
    // Main_Tutorial_FindingGame.
    ASSERT_NE(gameRoot.Child("Tutorial"), nullptr);
    auto forest = library.FindAs<AddressableAssetT<engine::Node>>("levels/forest");
    ASSERT_TRUE(forest->AssetT);
    EXPECT_EQ(forest->AssetT->At("items").AsInt(), 12);

    // A lower bound, because more retries may happen while the scene is still loading.
    EXPECT_GE(brokenReleases, 3);
    const auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << "a load that keeps failing is logged once";
    EXPECT_NE(errors[0].find("levels/missing"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace framework
