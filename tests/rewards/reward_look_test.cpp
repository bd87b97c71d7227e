// What the reward pages look like on the screen shapes the game supports: nothing cut off, buttons big
// enough to touch, and a picture of each page kept in the test's temporary folder for looking at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/scene_drawer.h"
#include "engine/text/fonts.h"
#include "engine/window/video_system.h"
#include "engine/window/window.h"
#include "rewards/get_game_gift.h"
#include "rewards/get_more_key.h"
#include "rewards/reward_scene.h"

namespace rewards {
namespace {

// The GL driver stays loaded for the rest of the program once a window has opened (see the widget looks).
engine::window::VideoSystem* heldVideoSystem = nullptr;

// Runs each test once per screen size, with the size as the parameter.
class RewardLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    static void SetUpTestSuite() {
        // Opened once for all sizes and never deleted, in line with the note above.
        if (!heldVideoSystem) heldVideoSystem = new engine::window::VideoSystem(true);
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, since text cannot be measured or
        // drawn without a font.
        if (!s.runtime().Slot<engine::text::Fonts>().hasDefaultFace()) GTEST_SKIP() << "no font installed";
    }
    // Taking the errors also empties the record, so one test's errors do not count against the
    // next.
    void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }

    // Draws the whole scene once more into a headless window of the same size and saves it. The
    // file name carries the screen size, the process id and a hash of the test's name, so runs at
    // the same time do not overwrite each other's pictures.
    void Shot(const std::string& name) {
        engine::Runtime& rt = s.runtime();
        engine::window::Window window({.size = rt.screen(), .headless = true});
        engine::render::SceneDrawer drawer;
        engine::render::DrawList list;
        auto clear = drawer.Draw(rt.root(), rt.screen(), list, rt.time().frame);
        // Black is used when the scene gives no clear colour.
        window.renderer().Present(list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        const glm::ivec2 size = GetParam();
        window.renderer().Screenshot((std::filesystem::path(::testing::TempDir()) /
                                      (name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + "_" +
                                       std::to_string(::getpid()) + "_" +
                                       std::to_string(std::hash<std::string>{}(
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) +
                                       ".png"))
                                         .string());
    }
    /// Every part of the page on screen is whole, and its buttons are at least 88 layout pixels tall.
    void ExpectFits(const std::string& page, const std::vector<std::string>& buttons) {
        // Counts the matching parts, because a wrong page name would match nothing and let the
        // loop pass without checking anything.
        int seen = 0;
        const engine::json::Value look = s.driver().Look();
        for (const auto& o : look.AsArray()) {
            const std::string path = o.Find("path")->AsString();
            if (path.find(page) == std::string::npos) continue;
            ++seen;
            EXPECT_FALSE(o.Find("clipped")->AsBool()) << path;
        }
        EXPECT_GT(seen, 4) << page;
        // Screen pixels per layout pixel, set by the tighter side: 768x1024 gives min(1.07, 0.8) =
        // 0.8, so a button needs 70.4 screen pixels there, and 132 on 1080x2340, where the factor
        // is 1.5.
        const float perPoint = std::min(GetParam().x / 720.f, GetParam().y / 1280.f);
        for (const std::string& b : buttons) {
            glm::vec4 r;
            // The assertion guards r, which ScreenRect fills in; on failure it leaves this method,
            // not the whole test.
            ASSERT_TRUE(engine::driver::ScreenRect(*s.driver().Find(page + "/" + b), r)) << b;
            EXPECT_GE(r.w / perPoint, 88.f) << b;
        }
    }

    testing::RewardScene s{GetParam()};
};

TEST_P(RewardLook, EveryPageFitsTheScreen) {
    GetMoreKey::Instance(s.runtime())->SetPage(105, 1, 1, 1, 1);
    // The empty lambda counts as a cancel action, so the cancel button is there from the start and
    // need not be waited for.
    GetMoreKey::Instance(s.runtime())->OpenPage({}, [] {}, true, {});
    s.driver().Wait(0.6);
    ExpectFits("GetMoreKey", {"window/buttons/btnOK", "window/buttons/btnCancel"});
    Shot("get_more_key");
    s.driver().TapObject("GetMoreKey/window/buttons/btnCancel");
    s.driver().Wait(0.6);

    GetGameGift::Instance(s.runtime())->OpenPage(GameGiftPageType::End, {});
    // The End page holds its cancel button back at first, so the check has to wait until it is
    // shown.
    s.driver().Wait(2.5);
    ExpectFits("GetGameGift", {"window/buttons/btnOK", "window/buttons/btnCancel"});
    Shot("get_game_gift");
    s.driver().TapObject("GetGameGift/window/buttons/btnCancel");
    s.driver().Wait(0.6);

    s.stats().AddItem("签到", true,
                      {{data::ItemType::Key, 12},
                       {data::ItemType::Timer, 1},
                       {data::ItemType::Hammer, 1},
                       {data::ItemType::FindHint, 3}});
    // Gives all four lines time to pop in before they are measured.
    s.driver().Wait(1.5);
    ExpectFits("GetItemPanel", {"window/btnClose"});
    Shot("get_item_panel");
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardLook,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{768, 1024}, glm::ivec2{1080, 2340}),
                         [](const auto& info) {
                             // Names each run after its size, such as 720x1280; test names may
                             // hold only letters, digits and underscores.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace rewards
