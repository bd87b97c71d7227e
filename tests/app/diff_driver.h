#pragma once
// A spot-the-difference level played by a finger: it waits for the pictures to settle, then taps each
// difference in one copy or the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "engine/driver/driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "modes/finding/diff_game_item_script.h"
#include "modes/finding/diff_game_root_script.h"

namespace app::testing {

class DiffDriver {
public:
    explicit DiffDriver(engine::driver::Driver& driver) : driver_(driver) {}

    modes::DiffGameRootScript::Statics& level() { return modes::DiffGameRootScript::Statics::Of(driver_.runtime()); }

    /// Waits until the level of `title` shows its pictures at rest.
    void WaitForLevel(const data::LevelTitleInfo& title) {
        const std::string name = title.levelDataName();
        auto shown = [&] { return level().currentGame && level().currentGame->name == name && level().tr1; };
        for (int i = 0; i < 900 && !shown(); ++i) {
            driver_.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(shown()) << "entered " << title.levelSceneName;
        driver_.Wait(modes::DiffGameRootScript::kIntroDelay + modes::DiffGameRootScript::kIntroSeconds + 0.2);
    }

    glm::vec2 ScreenOf(glm::vec2 world) {
        engine::Runtime& rt = driver_.runtime();
        auto cameras = engine::physics::CamerasTopFirst(rt.root());
        return cameras.front()->WorldToScreen(world, rt.screen());
    }
    /// The difference's object in the first (0) or the second (1) copy.
    engine::Object& Spot(const std::string& name, int copy) {
        auto objects = modes::DiffGameItemScript::Registry::Of(driver_.runtime()).ObjectsOf(name);
        EXPECT_EQ(objects.size(), 2u) << name;
        return *objects.at(static_cast<std::size_t>(copy));
    }
    void TapSpot(const std::string& name, int copy) {
        driver_.Tap(ScreenOf(Spot(name, copy).WorldPosition()));
        driver_.Wait(modes::DiffGameRootScript::kFindAnnounceDelay + 0.2);
    }
    /// Taps every difference not yet found (or the first `most` of them), in the level's order, the copies
    /// taken in turn.
    void FindAll(std::size_t most = std::numeric_limits<std::size_t>::max()) {
        auto game = level().currentGame;
        ASSERT_TRUE(game) << "no spot-the-difference level on the screen";
        const auto& done = level().completeSet;
        for (std::size_t i = 0; i < game->itemInfos.size(); ++i) {
            const std::string& name = game->itemInfos[i].name;
            if (most == 0) return;
            if (std::find(done.begin(), done.end(), name) != done.end()) continue;
            TapSpot(name, static_cast<int>(i % 2));
            --most;
        }
    }

private:
    engine::driver::Driver& driver_;
};

}  // namespace app::testing
