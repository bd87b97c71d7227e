#pragma once
// A hidden-object level (an everyday room or a big map) played as a finger plays it: the pages a find
// grants are closed, and the map is dragged towards an item that lies outside the view before it is tapped.
#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/driver/driver.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_game_root_script.h"

namespace app::testing {

/// Seconds a find takes to land in the strip (the scroll, then the star's flight).
inline constexpr double kFindLandSeconds = 1.2;

class FindingDriver {
public:
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    explicit FindingDriver(engine::driver::Driver& driver) : driver_(driver) {}

    /// The everyday level on the screen; null when there is none.
    modes::FindingGameRootScript* Normal() {
        engine::Object* o = driver_.Find("FindingGameLevel");
        return o ? o->Get<modes::FindingGameRootScript>() : nullptr;
    }
    /// The big map on the screen; null when there is none.
    modes::BSFindingGameRootScript* BigMap() {
        engine::Object* o = driver_.Find("BSFindingGameLevel");
        return o ? o->Get<modes::BSFindingGameRootScript>() : nullptr;
    }

    /// The page a grant shows (a hammer's, a key's) is closed as a player closes it.
    void ClosePages() {
        if (!driver_.Find("GetItemPanel/window/btnClose")) return;
        driver_.TapObject("GetItemPanel/window/btnClose");
        driver_.Wait(0.6);
    }

    /// A find that grants something (a hammer) shows its page a moment after the star has landed; a player
    /// closes it before tapping on.
    void AwaitPage() {
        for (int i = 0; i < kPageFrames && !driver_.Find("GetItemPanel/window"); ++i) driver_.Frames(1);
        if (!driver_.Find("GetItemPanel/window")) return;
        // Its close button shows once the page has opened.
        for (int i = 0; i < kPageOpenFrames && !driver_.Find("GetItemPanel/window/btnClose"); ++i) driver_.Frames(1);
        ClosePages();
    }

    /// Runs frames while the camera still moves or zooms (a page closed, a pan or a zoom coming to rest):
    /// a finger aims at what stands still.
    void SettleCamera() {
        engine::render::Camera* cam = modes::CameraController::cam(driver_.runtime());
        if (!cam) return;
        for (int i = 0; i < kSettleFrames; ++i) {
            const glm::vec3 before{cam->object().WorldPosition(), cam->orthographicSize};
            driver_.Frames(1);
            if (glm::vec3{cam->object().WorldPosition(), cam->orthographicSize} == before) return;
        }
    }

    /// Where a world point is on the screen now.
    glm::vec2 OnScreen(glm::vec2 world) {
        engine::Runtime& rt = driver_.runtime();
        return modes::CameraController::cam(rt)->WorldToScreen(world, rt.screen());
    }

    /// Where a finger lands on the object, panning the map towards it first when it is out of view.
    glm::vec2 Reach(engine::Object& item) {
        const glm::vec2 screen = driver_.runtime().screen();
        const glm::vec2 centre = screen * 0.5f;
        for (int attempt = 0; attempt < kMaxPans; ++attempt) {
            ClosePages();
            SettleCamera();
            const glm::vec2 at = OnScreen(item.WorldPosition());
            const bool inView = at.x > kEdge && at.x < screen.x - kEdge && at.y > kEdge && at.y < screen.y - kEdge;
            if (inView) try {
                    return driver_.HitPoint(item);
                } catch (const std::exception&) {
                }
            // The map follows the finger: drag from the centre by the way to the item, a part at a time.
            const glm::vec2 way = glm::clamp(centre - at, glm::vec2(-kPanStep), glm::vec2(kPanStep));
            driver_.Down(0, centre);
            driver_.Frames(1);
            for (int i = 1; i <= kPanMoves; ++i) {
                driver_.Move(0, centre + way * (static_cast<float>(i) / kPanMoves));
                driver_.Frames(1);
            }
            driver_.Up(0);
            driver_.Wait(1);
        }
        throw std::runtime_error("cannot reach " + item.path());
    }

    /// Taps every item not yet found (or the first `most` of them), in the strip's order, and checks each
    /// was taken.
    template <class R>
    void FindAll(R& root, std::size_t most = kAll) {
        std::vector<std::string> names;
        for (const auto& [name, item] : root.itemDic())
            if (!item->found && names.size() < most) names.push_back(name);
        for (const std::string& name : names) {
            engine::Object* item = root.ItemObject(name);
            ASSERT_TRUE(item) << name;
            driver_.Tap(Reach(*item));
            driver_.Wait(kFindLandSeconds);
            AwaitPage();
            EXPECT_TRUE(Found(root, name)) << name;
        }
    }
    /// Plays whichever kind of hidden-object level is on the screen to its last find.
    void FindAllOnScreen(std::size_t most = kAll) {
        if (auto* big = BigMap())
            FindAll(*big, most);
        else if (auto* normal = Normal())
            FindAll(*normal, most);
        else
            ADD_FAILURE() << "no hidden-object level on the screen";
    }

    /// The item's found flag as the controller keeps it.
    template <class R>
    static bool Found(R& root, const std::string& name) {
        for (const auto& [n, item] : root.itemDic())
            if (n == name) return item->found;
        throw std::runtime_error("no item " + name);
    }

private:
    static constexpr int kMaxPans = 12;
    static constexpr int kSettleFrames = 180;
    /// Frames after a star has landed within which a grant's page opens.
    static constexpr int kPageFrames = 60;
    static constexpr int kPageOpenFrames = 300;
    static constexpr float kPanStep = 250;
    static constexpr int kPanMoves = 6;
    static constexpr float kEdge = 40;

    engine::driver::Driver& driver_;
};

}  // namespace app::testing
