#pragma once
// A puzzle level solved as a player solves it: each step is a touch, a stroke or a tilt of the phone, and
// the table holds the steps that solve every level of the list, in order.
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/level_end_driver.h"
#include "engine/driver/driver.h"
#include "engine/input/desktop_input.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "modes/puzzle/puzzle_game_root_script.h"

namespace app::testing {

/// The opening chat of a level plays over the picture; a player waits for it.
inline constexpr double kPuzzleChatSeconds = 8;

struct PuzzleStep {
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

struct PuzzleLevel {
    std::string scene;
    std::string levelName;
    std::vector<PuzzleStep> steps;
};

/// Names the level in a failure's heading, in place of its bytes.
inline void PrintTo(const PuzzleLevel& level, std::ostream* os) {
    *os << level.scene;
}

inline const std::vector<PuzzleLevel>& PuzzleLevelSteps() {
    static const std::vector<PuzzleLevel> levels = {
        {"Main_花园早晨",
         "花园早晨",
         {{PuzzleStep::Tap, "hat_straw"},
          {PuzzleStep::Tap, "tree_leaves", "", 3},
          {PuzzleStep::Tap, "kite"},
          {PuzzleStep::Tap, "shed_door"},
          {PuzzleStep::Tap, "shovel"},
          {PuzzleStep::Drag, "watering_can", "soil"},
          {PuzzleStep::Tap, "sunflower"},
          {PuzzleStep::Tap, "bush"},
          {PuzzleStep::Tap, "ball_soccer"}}},
        {"Main_厨房早餐",
         "厨房早餐",
         {{PuzzleStep::Tap, "cupboard"},
          {PuzzleStep::Tap, "teacup"},
          {PuzzleStep::Tap, "honey_jar"},
          {PuzzleStep::Tap, "fridge"},
          {PuzzleStep::Tap, "cheese_wedge"},
          {PuzzleStep::Hold, "toaster_lever", "", 1, 2.0},
          {PuzzleStep::Tap, "toast"},
          {PuzzleStep::Tap, "stove_knob"},
          {PuzzleStep::Wait, "", "", 1, 4.0},  // the egg fries
          {PuzzleStep::Tap, "fried_egg"},
          {PuzzleStep::Drag, "milk_carton", "bowl"},
          {PuzzleStep::Tap, "cat", "", 3},
          {PuzzleStep::Tap, "spoon"}}},
        {"Main_客厅午后",
         "客厅午后",
         {{PuzzleStep::Tap, "balloon"},
          {PuzzleStep::Drag, "tassel", "cord_bottom", 1, 1.5},
          {PuzzleStep::Tap, "airplane"},
          {PuzzleStep::Swipe, "gift"},
          {PuzzleStep::Tap, "teddy_bear"},
          {PuzzleStep::Drag, "cushion", "sofa_seats", 1, 1.5},
          {PuzzleStep::Tap, "yo_yo"},
          {PuzzleStep::Tap, "toy_box"},
          {PuzzleStep::Tap, "toy_car"},
          {PuzzleStep::Tap, "radio"},
          {PuzzleStep::Tap, "sock"}}},
        {"Main_放学以后",
         "放学以后",
         {{PuzzleStep::Rub, "dust", "", 10},
          {PuzzleStep::Tap, "picture_frame"},
          {PuzzleStep::Tap, "globe"},
          {PuzzleStep::Tap, "notebook"},
          {PuzzleStep::Tap, "sharpener"},
          {PuzzleStep::Tap, "pencil"},
          {PuzzleStep::Turn, "wheel", "", 110},
          {PuzzleStep::Tap, "eraser"},
          {PuzzleStep::Drag, "key_old", "lock", 1, 0.3},  // the wrong key springs back
          {PuzzleStep::Drag, "key_star", "lock", 1, 0.3},
          {PuzzleStep::Tap, "backpack"}}},
        {"Main_早市",
         "早市",
         {{PuzzleStep::Tap, "ball_tennis"},
          {PuzzleStep::Shake, ""},
          {PuzzleStep::Tap, "candy"},
          {PuzzleStep::Drag, "corn_raw", "corn_slot"},
          {PuzzleStep::Tap, "grill_knob"},
          {PuzzleStep::Tap, "corn"},
          {PuzzleStep::Drag, "mushroom_raw", "mushroom_slot"},
          {PuzzleStep::Tap, "mushroom"},
          {PuzzleStep::Tap, "broom"},
          {PuzzleStep::Tap, "leaves", "", 3},
          {PuzzleStep::Drag, "coin", "pay_spot", 1, 0.3},
          {PuzzleStep::Tap, "ice_cream"},
          {PuzzleStep::Tap, "fish_gold"}}},
        {"Main_灯塔之夜",
         "灯塔之夜",
         {{PuzzleStep::Tap, "flashlight"},
          {PuzzleStep::Tap, "rain_boot"},
          {PuzzleStep::Tap, "umbrella"},
          {PuzzleStep::Hold, "switch_box", "", 1, 2.6},
          {PuzzleStep::Wait, "", "", 1, 4.0},  // the boat sails in
          {PuzzleStep::Tap, "fish_striped"},
          {PuzzleStep::Tap, "fish_blue"},
          {PuzzleStep::Tap, "bell"},
          {PuzzleStep::Tap, "scarf"},
          {PuzzleStep::TiltBack, ""},
          {PuzzleStep::Tap, "hot_air_balloon"}}},
    };
    return levels;
}

class PuzzleDriver {
public:
    explicit PuzzleDriver(engine::driver::Driver& driver) : driver_(driver) {}

    modes::PuzzleGameRootScript* Root() {
        engine::Object* world = driver_.Find("PuzzlePlayWorld");
        return world ? world->Get<modes::PuzzleGameRootScript>() : nullptr;
    }
    /// Where the object is on the screen, through the main camera.
    glm::vec2 ScreenOf(const std::string& name) {
        engine::Object* o = driver_.Find(name);
        if (!o) throw std::runtime_error("nothing called " + name + " is on the screen");
        auto* cam = driver_.runtime().root().GetInChildren<engine::render::Camera>();
        return cam->WorldToScreen(o->WorldPosition(), driver_.runtime().screen());
    }
    void WaitOutAdvertisements() { testing::WaitOutAdvertisements(driver_); }
    void Play(const PuzzleStep& s) {
        WaitOutAdvertisements();
        switch (s.kind) {
            case PuzzleStep::Tap:
                for (int i = 0; i < s.times; ++i) {
                    WaitOutAdvertisements();
                    driver_.Tap(ScreenOf(s.object));
                    driver_.Wait(0.4);
                }
                break;
            case PuzzleStep::Drag: {
                const glm::vec2 from = ScreenOf(s.object), to = ScreenOf(s.onto) + glm::vec2(0, 20);
                Stroke({from, to}, s.seconds);
                break;
            }
            case PuzzleStep::Swipe: {
                const glm::vec2 at = ScreenOf(s.object);
                Stroke({at - glm::vec2(kStroke, 0), at + glm::vec2(kStroke, 0)});
                break;
            }
            case PuzzleStep::Rub: {
                const glm::vec2 at = ScreenOf(s.object);
                std::vector<glm::vec2> path{at};
                for (int i = 0; i < s.times; ++i) path.push_back(at + glm::vec2(i % 2 ? -kStroke : kStroke, 0));
                Stroke(path);
                break;
            }
            case PuzzleStep::Turn: {
                const glm::vec2 centre = ScreenOf(s.object);
                std::vector<glm::vec2> path;
                for (int a = 0; a <= s.times; a += 10) {
                    const float r = glm::radians(static_cast<float>(a));
                    path.push_back(centre + kTurnRadius * glm::vec2(std::sin(r), -std::cos(r)));
                }
                Stroke(path);
                break;
            }
            case PuzzleStep::Hold:
                driver_.Down(0, ScreenOf(s.object));
                driver_.Wait(s.seconds);
                driver_.Up(0);
                driver_.Wait(0.4);
                break;
            case PuzzleStep::Wait:
                driver_.Wait(s.seconds);
                break;
            case PuzzleStep::Shake:
                for (int i = 0; i < 6; ++i) {
                    driver_.Tilt({i % 2 ? -2.5f : 2.5f, i % 2 ? 0.5f : -2.5f, 0});
                    driver_.Frames(3);
                }
                driver_.Tilt({0, -1, 0});
                driver_.Wait(0.5);
                break;
            case PuzzleStep::TiltBack:
                HoldArrow({0, 1});
                break;
        }
        driver_.Wait(1.0);  // the star's flight
    }
    /// Tips the phone toward `side` all the way and back upright, as fast as an arrow key held on a computer
    /// does.
    void HoldArrow(glm::vec2 side) {
        using engine::input::DesktopInput;
        const float perFrame = DesktopInput::kTiltRate / 60.f;
        for (float a = 0; a < DesktopInput::kMaxTilt; a += perFrame) {
            driver_.Tilt(DesktopInput::TiltedGravity(side * a));
            driver_.Frames(1);
        }
        for (float a = DesktopInput::kMaxTilt; a > 0; a -= perFrame) {
            driver_.Tilt(DesktopInput::TiltedGravity(side * a));
            driver_.Frames(1);
        }
        driver_.Tilt(DesktopInput::kResting);
        driver_.Wait(0.5);
    }
    /// One finger down at the first point, through the others (a few frames between each), held at the
    /// last for `hold` seconds, then up.
    void Stroke(const std::vector<glm::vec2>& path, double hold = 0) {
        driver_.Down(0, path.front());
        driver_.Frames(2);
        for (std::size_t p = 1; p < path.size(); ++p)
            for (int i = 1; i <= kStrokeFrames; ++i) {
                driver_.Move(0, path[p - 1] + (path[p] - path[p - 1]) * (static_cast<float>(i) / kStrokeFrames));
                driver_.Frames(1);
            }
        driver_.Wait(hold);
        driver_.Up(0);
        driver_.Wait(0.5);
    }

private:
    /// Screen pixels of a swipe or a rub stroke either side of the object, and of a turn's circle.
    static constexpr float kStroke = 60;
    static constexpr float kTurnRadius = 45;
    /// Frames per leg of a stroke.
    static constexpr int kStrokeFrames = 12;

    engine::driver::Driver& driver_;
};

}  // namespace app::testing
