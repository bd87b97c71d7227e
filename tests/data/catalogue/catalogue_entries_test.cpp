/*
 * Writes a small YAML catalogue into a temporary folder, reads it into a library and walks one
 * runtime through its scenes, checking which assets are published at each stop. The fixture's
 * constructor does the writing, registering and binding, and the test then enters the kitchen, the
 * bedroom, the home and the bedroom again. The stops depend on their order, because later checks
 * compare against the title list taken in the first scene. Assets arrive and leave over several
 * steps, so each entry waits on a condition before anything is checked.
 */
#include "data/catalogue/catalogue_entries.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/support/catalogue_run.h"
#include "framework/assets/data_object_library.h"
#include "support/temp_dir.h"

namespace data {
namespace {

using framework::SceneManagementSystem;

// A small catalogue: the hidden-object list and two levels, each level's scene listing the list with its
// own data, and a home that lists neither.
const std::pair<const char*, const char*> kFiles[] = {
    {"objects/catalogue.yaml", R"(
- name: 寻物关卡
  kind: findingTitles
  file: catalogue/finding_titles
- name: 厨房
  kind: findingLevel
  file: levels/kitchen
- name: 卧室
  kind: findingLevel
  file: levels/bedroom
- name: 大找茬设置
  kind: targetFindingSetting
  file: catalogue/timed
- name: 对手
  kind: fakeRank
  file: catalogue/rank
- name: 音效
  kind: sound
  file: catalogue/sound
- name: Main_厨房
  kind: scene
  assets: [寻物关卡, 厨房, 大找茬设置, 对手, 音效]
- name: Main_卧室
  kind: scene
  assets: [寻物关卡, 卧室]
- name: Home
  kind: scene
)"},
    {"catalogue/finding_titles.yaml", R"(
titles:
  - levelSceneName: Main_厨房
    levelName: level.kitchen
    defaultUnlockState: true
    isHammerLevel: true
  - levelSceneName: Main_卧室
    type: MustVideo
)"},
    {"levels/kitchen.yaml", R"(
levelTemplate: levels/kitchen_picture
itemInfos:
  - {name: apple, itemSprite: objects/apple, isTutorialItem: true}
  - {name: cup, itemSprite: objects/cup, isHammerItem: true}
)"},
    {"levels/bedroom.yaml", "levelTemplate: levels/bedroom_picture\nitemInfos: [{name: pillow}]\n"},
    {"catalogue/timed.yaml", R"(
GameItemCount: 40
GridSize: 1.5
Spacing: 8
targetFindingItems:
  - {name: cup, itemSprite: objects/cup, tagss: [tag.kitchen, {holderKey: tag.white, defaultValue: 白色}]}
)"},
    {"catalogue/sound.yaml", "folder: sound\n"},
    {"catalogue/rank.yaml", "npcInfos: [{name: 小明, value: 0.8}, {name: 小红, value: 1.2}]\n"},
};

class CatalogueEntriesTest : public ::testing::Test {
protected:
    CatalogueEntriesTest() {
        for (const auto& [path, text] : kFiles) {
            // An output stream creates the file but not its folders, and the paths here have one,
            // such as `levels/kitchen.yaml`.
            std::filesystem::create_directories((content.path() / path).parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the library reads it.
            std::ofstream(content.path() / path) << text;
        }
        AddCatalogueKinds(library);
        // Only `objects` is read as a folder of entries; the remaining files are reached through
        // the `file:` path of an entry.
        library.ReadFolders(content.path(), {"objects"}, c.rt().catalog());
        RegisterCatalogueKinds(c.rt(), FINDLING_BAKED_DIR);
        framework::BindDataObjects(c.rt(), library.all());
        c.Step(2);
    }

    // `done` must describe the settled state, since entering a scene does not finish its loading.
    // A failed wait returns from this helper alone, not from the test that called it.
    void Enter(const std::string& scene, const std::function<bool()>& done) {
        SceneManagementSystem::EnterScene(c.rt(), scene);
        ASSERT_TRUE(c.StepUntil(done)) << "never settled in " << scene;
    }

    // Gives null both when there is no such entry and while its asset is not loaded, so it can
    // serve as a wait condition.
    std::shared_ptr<FakeRankInfo> FakeRankInfoOf() {
        auto entry = library.FindAs<framework::AddressableAssetT<FakeRankInfo>>("对手");
        return entry ? entry->AssetT : nullptr;
    }

    // Members are destroyed in reverse order, so the folder outlives the run and the library that
    // read from it.
    support::TempDir content;
    testing::CatalogueRun c;
    framework::DataObjectLibrary library;
};

TEST_F(CatalogueEntriesTest, EntriesPublishTheirAssetsWhileTheirScenesHoldThem) {
    engine::Runtime& rt = c.rt();
    Enter("Main_厨房",
          [&] { return FindingGameLevelInfo::currentLevelInfo(rt) && FakeRankInfoOf() && SoundManager::ready(rt); });
    EXPECT_NE(SoundManager::Sounds(rt).correctSound, nullptr) << "the sound set's entry set up the service";

    const auto titles = FindingGameTitleSetting::Instance(rt);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->titles.size(), 2u);
    EXPECT_EQ(titles->titles[0]->levelName.holderKey, "level.kitchen");
    EXPECT_TRUE(titles->titles[0]->isHammerLevel);
    EXPECT_EQ(titles->titles[1]->type, FindingGameLevelTitleInfo::LevelType::MustVideo);

    const auto kitchen = FindingGameLevelInfo::currentLevelInfo(rt);
    // The level file has no name of its own; this one is the entry's name in `catalogue.yaml`.
    EXPECT_EQ(kitchen->name, "厨房");
    EXPECT_EQ(kitchen->levelTemplate, "levels/kitchen_picture");
    ASSERT_EQ(kitchen->itemInfos.size(), 2u);
    // The cup's text sets only `isHammerItem`, so the tutorial flag must stay false even though
    // the apple before it sets one.
    const FindingGameItem cup = kitchen->itemInfos[1].ToFindingGameItem();
    EXPECT_TRUE(cup.isHammer);
    EXPECT_FALSE(cup.isTutorialItem);
    EXPECT_FALSE(cup.found);
    ASSERT_NE(cup.sprite, nullptr);
    EXPECT_EQ(cup.sprite->address, "objects/cup");

    const auto timed = TargetFindingGameSetting::Instance(rt);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->GameItemCount, 40);
    EXPECT_FLOAT_EQ(timed->GridSize, 1.5f);
    ASSERT_EQ(timed->targetFindingItems.size(), 1u);
    // The text gives the cup no width or height, so 80 and 90 are what an item has without them.
    EXPECT_FLOAT_EQ(timed->targetFindingItems[0].width(), 80);
    EXPECT_FLOAT_EQ(timed->targetFindingItems[0].height(), 90);
    // The second tag is written as a map with a key and a default text, while the first is a bare
    // key; joining both fields checks them at once.
    const LanguageHolder& white = timed->targetFindingItems[0].tagss[1];
    EXPECT_EQ(white.holderKey + "/" + white.defaultValue, "tag.white/白色");
    EXPECT_EQ(FakeRankInfoOf()->npcInfos.size(), 2u);

    // The bedroom's data loads while the kitchen's is still held: the newer stays published when the
    // kitchen's is released. The shared list stays loaded all along.
    Enter("Main_卧室", [&] {
        // An empty `Asset` shows that the kitchen was released. Waiting for that as well as for
        // the new name makes the checks below run after the release, not while both levels are
        // held.
        auto entry = library.FindAs<framework::AddressableAsset>("厨房");
        return entry && entry->Asset.empty() && FindingGameLevelInfo::currentLevelInfo(rt) &&
               FindingGameLevelInfo::currentLevelInfo(rt)->name == "卧室";
    });
    // Both scenes list the titles, so the same object must still be published after the move.
    EXPECT_EQ(FindingGameTitleSetting::Instance(rt), titles);
    EXPECT_EQ(TargetFindingGameSetting::Instance(rt), nullptr) << "released with the kitchen";

    // Home lists no assets, so nothing holds the titles or a level any longer and both must go.
    Enter("Home",
          [&] { return !FindingGameTitleSetting::Instance(rt) && !FindingGameLevelInfo::currentLevelInfo(rt); });

    // Loaded again, the list hands out the same titles: the level being played stays one object.
    Enter("Main_卧室", [&] { return FindingGameTitleSetting::Instance(rt) != nullptr; });
    EXPECT_NE(FindingGameTitleSetting::Instance(rt), titles);
    EXPECT_EQ(FindingGameTitleSetting::Instance(rt)->titles[1], titles->titles[1]);
}

}  // namespace
}  // namespace data
