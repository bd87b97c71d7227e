// Every puzzle level solved by touches and tilts alone: once straight through, and once leaving the level
// and coming back after every step. Each step is what a player does; the test then checks that every
// target was found and saved.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/session_fixture.h"
#include "data/rules/saved_records.h"
#include "data/rules/stats_manager.h"
#include "engine/input/desktop_input.h"
#include "engine/render/camera.h"
#include "engine/text/text_widget.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/puzzle/puzzle_game_root_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "support/temp_dir.h"

namespace app::testing {
namespace {

constexpr const char* kHomeScene = "Main_普通寻物";
/// The opening chat of a level plays over the picture; a player waits for it.
constexpr double kSettle = 8;
/// Screen pixels of a swipe or a rub stroke either side of the object, and of a turn's circle.
constexpr float kStroke = 60;
constexpr float kTurnRadius = 45;
/// Frames per leg of a stroke.
constexpr int kStrokeFrames = 12;

struct Step {
    enum Kind {
        Tap,       // `times` taps
        Drag,      // onto `onto`, held there `seconds` before the finger lifts
        Hold,      // pressed for `seconds`
        Wait,      // `seconds`
        Swipe,     // sideways across the object
        Rub,       // `times` strokes back and forth across it
        Turn,      // a finger circling its centre clockwise, from the top, `times` degrees
        Shake,     // Space on a computer
        TiltBack,  // the top of the phone tipped away and back: the Up arrow held on a computer
    } kind;
    std::string object;
    std::string onto;  // Drag only
    int times = 1;
    double seconds = 0;
};

struct Level {
    std::string scene;
    std::string levelName;
    std::vector<Step> steps;
};

/// Names the level in a failure's heading, in place of its bytes.
void PrintTo(const Level& level, std::ostream* os) {
    *os << level.scene;
}

const std::vector<Level>& Levels() {
    static const std::vector<Level> levels = {
        {"Main_花园早晨",
         "花园早晨",
         {{Step::Tap, "hat_straw"},
          {Step::Tap, "tree_leaves", "", 3},
          {Step::Tap, "kite"},
          {Step::Tap, "shed_door"},
          {Step::Tap, "shovel"},
          {Step::Drag, "watering_can", "soil"},
          {Step::Tap, "sunflower"},
          {Step::Tap, "bush"},
          {Step::Tap, "ball_soccer"}}},
        {"Main_厨房早餐",
         "厨房早餐",
         {{Step::Tap, "cupboard"},
          {Step::Tap, "teacup"},
          {Step::Tap, "honey_jar"},
          {Step::Tap, "fridge"},
          {Step::Tap, "cheese_wedge"},
          {Step::Hold, "toaster_lever", "", 1, 2.0},
          {Step::Tap, "toast"},
          {Step::Tap, "stove_knob"},
          {Step::Wait, "", "", 1, 4.0},  // the egg fries
          {Step::Tap, "fried_egg"},
          {Step::Drag, "milk_carton", "bowl"},
          {Step::Tap, "cat", "", 3},
          {Step::Tap, "spoon"}}},
        {"Main_客厅午后",
         "客厅午后",
         {{Step::Tap, "balloon"},
          {Step::Drag, "tassel", "cord_bottom", 1, 1.5},
          {Step::Tap, "airplane"},
          {Step::Swipe, "gift"},
          {Step::Tap, "teddy_bear"},
          {Step::Drag, "cushion", "sofa_seats", 1, 1.5},
          {Step::Tap, "yo_yo"},
          {Step::Tap, "toy_box"},
          {Step::Tap, "toy_car"},
          {Step::Tap, "radio"},
          {Step::Tap, "sock"}}},
        {"Main_放学以后",
         "放学以后",
         {{Step::Rub, "dust", "", 10},
          {Step::Tap, "picture_frame"},
          {Step::Tap, "globe"},
          {Step::Tap, "notebook"},
          {Step::Tap, "sharpener"},
          {Step::Tap, "pencil"},
          {Step::Turn, "wheel", "", 110},
          {Step::Tap, "eraser"},
          {Step::Drag, "key_old", "lock", 1, 0.3},  // the wrong key springs back
          {Step::Drag, "key_star", "lock", 1, 0.3},
          {Step::Tap, "backpack"}}},
        {"Main_早市",
         "早市",
         {{Step::Tap, "ball_tennis"},
          {Step::Shake, ""},
          {Step::Tap, "candy"},
          {Step::Drag, "corn_raw", "corn_slot"},
          {Step::Tap, "grill_knob"},
          {Step::Tap, "corn"},
          {Step::Drag, "mushroom_raw", "mushroom_slot"},
          {Step::Tap, "mushroom"},
          {Step::Tap, "broom"},
          {Step::Tap, "leaves", "", 3},
          {Step::Drag, "coin", "pay_spot", 1, 0.3},
          {Step::Tap, "ice_cream"},
          {Step::Tap, "fish_gold"}}},
        {"Main_灯塔之夜",
         "灯塔之夜",
         {{Step::Tap, "flashlight"},
          {Step::Tap, "rain_boot"},
          {Step::Tap, "umbrella"},
          {Step::Hold, "switch_box", "", 1, 2.6},
          {Step::Wait, "", "", 1, 4.0},  // the boat sails in
          {Step::Tap, "fish_striped"},
          {Step::Tap, "fish_blue"},
          {Step::Tap, "bell"},
          {Step::Tap, "scarf"},
          {Step::TiltBack, ""},
          {Step::Tap, "hot_air_balloon"}}},
    };
    return levels;
}

class PuzzleRun : public GameRun {
protected:
    void Enter(const std::string& scene) {
        framework::SceneManagementSystem::EnterScene(session->runtime(), scene);
        for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
        ASSERT_NE(Root(), nullptr) << "the level of " << scene << " did not open";
        driver->Wait(kSettle);
    }
    /// Like a player pressing back again while a short scene holds the level.
    void Leave() {
        for (int i = 0; i < 600 && Root(); ++i) {
            if (i % 60 == 0) framework::SceneManagementSystem::EnterScene(session->runtime(), kHomeScene);
            driver->Frames(1);
        }
        ASSERT_EQ(Root(), nullptr);
        driver->Wait(0.5);
    }
    modes::PuzzleGameRootScript* Root() {
        engine::Object* world = driver->Find("PuzzlePlayWorld");
        return world ? world->Get<modes::PuzzleGameRootScript>() : nullptr;
    }
    /// Where the object is on the screen, through the main camera.
    glm::vec2 ScreenOf(const std::string& name) {
        engine::Object* o = driver->Find(name);
        if (!o) throw std::runtime_error("nothing called " + name + " is on the screen");
        auto* cam = session->runtime().root().GetInChildren<engine::render::Camera>();
        return cam->WorldToScreen(o->WorldPosition(), session->runtime().screen());
    }
    /// A player who meets an interstitial (its countdown card, then the advertisement) waits until it has
    /// gone before touching the picture again.
    void WaitOutAdvertisements() {
        for (int i = 0; i < 1200 && (driver->Find("InterAdPanel/card") || driver->Find("HostCard")); ++i)
            driver->Frames(1);
    }
    void Play(const Step& s) {
        WaitOutAdvertisements();
        switch (s.kind) {
            case Step::Tap:
                for (int i = 0; i < s.times; ++i) {
                    WaitOutAdvertisements();
                    driver->Tap(ScreenOf(s.object));
                    driver->Wait(0.4);
                }
                break;
            case Step::Drag: {
                const glm::vec2 from = ScreenOf(s.object), to = ScreenOf(s.onto) + glm::vec2(0, 20);
                Stroke({from, to}, s.seconds);
                break;
            }
            case Step::Swipe: {
                const glm::vec2 at = ScreenOf(s.object);
                Stroke({at - glm::vec2(kStroke, 0), at + glm::vec2(kStroke, 0)});
                break;
            }
            case Step::Rub: {
                const glm::vec2 at = ScreenOf(s.object);
                std::vector<glm::vec2> path{at};
                for (int i = 0; i < s.times; ++i) path.push_back(at + glm::vec2(i % 2 ? -kStroke : kStroke, 0));
                Stroke(path);
                break;
            }
            case Step::Turn: {
                const glm::vec2 centre = ScreenOf(s.object);
                std::vector<glm::vec2> path;
                for (int a = 0; a <= s.times; a += 10) {
                    const float r = glm::radians(static_cast<float>(a));
                    path.push_back(centre + kTurnRadius * glm::vec2(std::sin(r), -std::cos(r)));
                }
                Stroke(path);
                break;
            }
            case Step::Hold:
                driver->Down(0, ScreenOf(s.object));
                driver->Wait(s.seconds);
                driver->Up(0);
                driver->Wait(0.4);
                break;
            case Step::Wait:
                driver->Wait(s.seconds);
                break;
            case Step::Shake:
                for (int i = 0; i < 6; ++i) {
                    driver->Tilt({i % 2 ? -2.5f : 2.5f, i % 2 ? 0.5f : -2.5f, 0});
                    driver->Frames(3);
                }
                driver->Tilt({0, -1, 0});
                driver->Wait(0.5);
                break;
            case Step::TiltBack:
                HoldArrow({0, 1});
                break;
        }
        driver->Wait(1.0);  // the star's flight
    }
    /// Tips the phone toward `side` all the way and back upright, as fast as an arrow key held on a computer
    /// does.
    void HoldArrow(glm::vec2 side) {
        using engine::input::DesktopInput;
        const float perFrame = DesktopInput::kTiltRate / 60.f;
        for (float a = 0; a < DesktopInput::kMaxTilt; a += perFrame) {
            driver->Tilt(DesktopInput::TiltedGravity(side * a));
            driver->Frames(1);
        }
        for (float a = DesktopInput::kMaxTilt; a > 0; a -= perFrame) {
            driver->Tilt(DesktopInput::TiltedGravity(side * a));
            driver->Frames(1);
        }
        driver->Tilt(DesktopInput::kResting);
        driver->Wait(0.5);
    }
    /// One finger down at the first point, through the others (a few frames between each), held at the
    /// last for `hold` seconds, then up.
    void Stroke(const std::vector<glm::vec2>& path, double hold = 0) {
        driver->Down(0, path.front());
        driver->Frames(2);
        for (std::size_t p = 1; p < path.size(); ++p)
            for (int i = 1; i <= kStrokeFrames; ++i) {
                driver->Move(0, path[p - 1] + (path[p] - path[p - 1]) * (static_cast<float>(i) / kStrokeFrames));
                driver->Frames(1);
            }
        driver->Wait(hold);
        driver->Up(0);
        driver->Wait(0.5);
    }
    void BeginOn(const std::filesystem::path& folder) {
        SessionOptions o = Options();
        o.paths.data = folder;
        Begin(o);
    }
    /// The saved record of the level's item of that name; an empty record when there is none.
    data::PGStatus Saved(const std::string& levelName, const std::string& item) {
        for (const auto& r : data::StatsManager::Of(session->runtime())
                                 .GetFGItemInfo<data::PGStatus>(framework::FindingType::PuzzleItem, levelName))
            if (r.itemName == item) return r;
        ADD_FAILURE() << item << " is not saved";
        return {};
    }
    void ExpectAllFound(const Level& level) {
        auto records = data::StatsManager::Of(session->runtime())
                           .GetFGItemInfo<data::PGStatus>(framework::FindingType::PuzzleItem, level.levelName);
        int targets = 0;
        for (const auto& r : records)
            if (r.type == data::PGStatus::TargetItem) {
                ++targets;
                EXPECT_TRUE(r.actionStatus) << r.itemName << " is not found";
            }
        EXPECT_GE(targets, 5);
    }
};

class PuzzleLevels : public PuzzleRun, public ::testing::WithParamInterface<Level> {};

TEST_P(PuzzleLevels, SolvedStraightThrough) {
    const Level& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter(level.scene);
    for (const Step& s : level.steps) Play(s);
    Leave();
    ExpectAllFound(level);
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_P(PuzzleLevels, SolvedLeavingAfterEveryStep) {
    const Level& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    for (const Step& s : level.steps) {
        Enter(level.scene);
        Play(s);
        Leave();
    }
    ExpectAllFound(level);
}

/// The save folder as it is now, as a game killed at this moment leaves it.
void CopySave(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& e : std::filesystem::directory_iterator(from))
        if (e.path().filename() != Session::kLockFile) std::filesystem::copy(e.path(), to / e.path().filename());
}

// A find is kept however the run ends right after it: killed with the level on the screen, or closed.
TEST_P(PuzzleLevels, AFindSurvivesAKillAndAClose) {
    const Level& level = GetParam();
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter(level.scene);
    std::string find;  // the first target the steps find, and what led up to it
    for (const Step& s : level.steps) {
        engine::Object* o = s.object.empty() ? nullptr : driver->Find(s.object);
        const std::string target = o && o->Get<modes::PuzzleGameSingleItem>() ? o->name() : "";
        Play(s);
        if (!target.empty()) {
            find = target;
            break;
        }
    }
    ASSERT_FALSE(find.empty()) << "no step finds a target";
    support::TempDir killed;
    CopySave(data.path(), killed.path());
    End();
    for (const std::filesystem::path& folder : {data.path(), killed.path()}) {
        BeginOn(folder);
        ASSERT_TRUE(UntilHome());
        EXPECT_TRUE(Saved(level.levelName, find).actionStatus) << find << " in " << folder;
        End();
    }
}

// What is not a find (a door opened, leaves tapped away) is saved when the game goes to the background or
// closes, so a game killed after either comes back with it.
TEST_F(PuzzleRun, ChangesSurviveTheBackgroundAndAClose) {
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_花园早晨");
    Play({Step::Tap, "tree_leaves", "", 3});
    driver->Background();
    driver->Frames(2);
    support::TempDir backgrounded;
    CopySave(data.path(), backgrounded.path());
    Play({Step::Tap, "shed_door"});
    End();

    BeginOn(backgrounded.path());
    ASSERT_TRUE(UntilHome());
    EXPECT_EQ(Saved("花园早晨", "tree_leaves").status, 3);
    End();
    BeginOn(data.path());
    ASSERT_TRUE(UntilHome());
    EXPECT_EQ(Saved("花园早晨", "tree_leaves").status, 3);
    EXPECT_EQ(Saved("花园早晨", "shed_door").status, 1);
    Enter("Main_花园早晨");
    EXPECT_EQ(driver->Find("tree_leaves"), nullptr) << "the leaves were tapped away";
    EXPECT_EQ(driver->Find("shed_door"), nullptr) << "the shed is open";
    EXPECT_NE(driver->Find("shovel"), nullptr);
}

// Grandpa's boat sails in once the lighthouse is lit, and the level holds on to the player while it does.
// A run closed in the middle of that brings the boat in on the next start, and the level lets go again.
TEST_F(PuzzleRun, TheBoatCutShortByACloseComesInOnTheNextStart) {
    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_灯塔之夜");
    Play({Step::Hold, "switch_box", "", 1, 2.6});
    framework::SceneManagementSystem::EnterScene(session->runtime(), kHomeScene);
    driver->Frames(30);
    EXPECT_NE(Root(), nullptr) << "the level was left while the boat sailed in";
    EXPECT_EQ(driver->Find("boat_at_pier"), nullptr);
    driver->Background();
    driver->Frames(2);
    End();

    Begin();
    ASSERT_TRUE(UntilHome());
    Enter("Main_灯塔之夜");
    EXPECT_NE(driver->Find("boat_at_pier/fish_striped"), nullptr) << "the boat did not come in";
    Leave();
}

// The opening chat waits a moment before its first line. A player who leaves in that moment does not get
// it later on another screen, and gets it from the start when coming back.
TEST_F(PuzzleRun, AChatLeftBeforeItSpeaksEndsWithTheLevelAndStartsAgainOnReturn) {
    Begin();
    ASSERT_TRUE(UntilHome());
    framework::SceneManagementSystem::EnterScene(session->runtime(), "Main_花园早晨");
    for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
    ASSERT_NE(Root(), nullptr);
    driver->Frames(10);  // its first line is half a second away
    Leave();
    driver->Wait(3);
    EXPECT_EQ(driver->Find("TalkBox"), nullptr);
    for (const std::string& e : engine::log::TakeErrors()) ADD_FAILURE() << e;

    framework::SceneManagementSystem::EnterScene(session->runtime(), "Main_花园早晨");
    for (int i = 0; i < 600 && !Root(); ++i) driver->Frames(1);
    driver->Wait(1.5);
    engine::Object* box = driver->Find("TalkBox/text");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_EQ(box->Require<engine::text::Text>().text, "早上好！来帮奶奶收拾一下花园吧。");
}

INSTANTIATE_TEST_SUITE_P(Puzzle, PuzzleLevels, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return "Level" + std::to_string(info.index); });

}  // namespace
}  // namespace app::testing
