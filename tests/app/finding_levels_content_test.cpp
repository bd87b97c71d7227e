// Every hidden-object and big-map level of the two lists, entered as a player enters it and checked against
// the content conventions its controller relies on. A failure names the level and what it breaks.
#include <gtest/gtest.h>

#include "app/session_fixture.h"
#include "data/catalogue/level_data.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/finding/finding_game_root_script.h"
#include "modes/finding/level_conventions.h"

namespace app {
namespace {

using testing::GameRun;

class FindingLevelContent : public GameRun {
protected:
    /// Enters the title's level; the level object once its controller has built it, or null.
    template <class Root>
    engine::Object* EnterAndBuild(data::LevelTitleInfo& title, const char* rootName) {
        engine::log::TakeErrors();
        title.EnterLevel();
        for (int i = 0; i < 600; ++i) {
            driver->Frames(1);
            if (session->sceneName() != title.levelSceneName) continue;
            engine::Object* o = driver->Find(rootName);
            auto* root = o ? o->Get<Root>() : nullptr;
            // The previous level's controller may linger for a frame; wait for this level's.
            if (root && root->levelObject() && root->currentGame->name == title.levelDataName())
                return root->levelObject();
        }
        return nullptr;
    }

    template <class Root, class List>
    void CheckAll(const std::shared_ptr<List>& list, const char* rootName, bool bigMap, int& checked) {
        ASSERT_TRUE(list) << "the level list is loaded with the home";
        auto& scenes = framework::SceneManagementSystem::Of(session->runtime()).sceneDic;
        const int max = data::GameSetting::Main(session->runtime())->FindingGameMaxItemCount;
        for (const auto& title : list->titles) {
            if (!scenes.count(title->levelSceneName)) continue;  // a title with no level data yet
            engine::Object* level = EnterAndBuild<Root>(*title, rootName);
            if (!level) {
                std::string errors;
                for (const auto& e : engine::log::TakeErrors()) errors += "\n  " + e;
                ADD_FAILURE() << title->levelSceneName << ": the level does not build" << errors;
                continue;
            }
            auto* root = level->parent()->template Get<Root>();
            std::vector<std::string> names;
            for (const auto& info : root->currentGame->itemInfos) names.push_back(info.name);
            for (const std::string& problem : modes::FindingLevelProblems(names, max, *level, bigMap))
                ADD_FAILURE() << title->levelSceneName << ": " << problem;
            EXPECT_TRUE(title->levelName.holderKey.size() > 0) << title->levelSceneName << " has a name";
            EXPECT_TRUE(title->levelThumb) << title->levelSceneName << " has a thumbnail";
            ++checked;
        }
    }
};

TEST_F(FindingLevelContent, EveryLevelKeepsTheConventions) {
    Begin();
    ASSERT_TRUE(UntilHome());
    engine::Runtime& rt = session->runtime();
    int checked = 0;
    CheckAll<modes::FindingGameRootScript>(data::FindingGameTitleSetting::Instance(rt), "FindingGameLevel", false,
                                           checked);
    CheckAll<modes::BSFindingGameRootScript>(data::BSFindingGameTitleSetting::Instance(rt), "BSFindingGameLevel", true,
                                             checked);
    EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace app
