// Many scene changes leave nothing behind: after the same round of homes and levels is played again and
// again, the live objects, subscriptions, tweens, entities and assets are what they were after the first.
// Under AddressSanitizer this is also where a tween or routine outliving its target shows up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session_fixture.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "framework/messages/event_message.h"
#include "framework/scenes/scene_management_system.h"

namespace app {
namespace {

class SceneChanges : public testing::GameRun {
protected:
    /// Enters a scene as its level cell or its tab does, and plays a little of it.
    void Enter(const std::string& scene) {
        engine::Runtime& rt = session->runtime();
        if (auto title = data::FindTitleOfScene(rt, scene))
            title->EnterLevel();
        else
            framework::SceneManagementSystem::EnterScene(rt, scene);
        for (int i = 0; i < 600 && session->sceneName() != scene; ++i) driver->Frames(1);
        ASSERT_EQ(session->sceneName(), scene);
        // Long enough for the show animations and the scene's first tweens to start and some to end.
        driver->Wait(0.5);
    }
    std::string Counts() {
        driver->Wait(0.5);
        return engine::json::Dump(driver->Stats());
    }
};

TEST_F(SceneChanges, RoundsOfHomesAndLevelsLeaveTheLiveCountsAsTheFirstRoundDid) {
    Begin();
    ASSERT_TRUE(UntilHome());
    AgreeToStart();
    // Every home and one level of each mode, back to the first home: the shared entries and the
    // scenes loaded ahead are the same at the end of every round.
    const std::vector<std::string> round = {"Main_大场景寻物", "Main_集市",     "Main_找不同", "Main_找不同_厨房",
                                            "Main_解谜",       "Main_花园早晨", "Main_大找茬", "Main_普通寻物",
                                            "Main_厨房",       "Main_普通寻物"};
    for (const auto& scene : round) ASSERT_NO_FATAL_FAILURE(Enter(scene));
    const std::string first = Counts();
    for (int again = 0; again < 2; ++again)
        for (const auto& scene : round) ASSERT_NO_FATAL_FAILURE(Enter(scene));
    EXPECT_EQ(Counts(), first);
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

}  // namespace
}  // namespace app
