// What the hidden-object bar and the finish panel look like on the screen shapes the game supports:
// nothing cut off, and a picture of each kept in the test's temporary folder for looking at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/scene_drawer.h"
#include "engine/text/fonts.h"
#include "engine/window/video_system.h"
#include "engine/window/window.h"
#include "meta/finish/finish_components.h"
#include "modes/common/level_scene.h"

namespace meta {
namespace {

// Shared by every screen size and kept for the life of the process, so the video system starts
// once.
engine::window::VideoSystem* heldVideoSystem = nullptr;

class FinishLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    static void SetUpTestSuite() {
        if (!heldVideoSystem) heldVideoSystem = new engine::window::VideoSystem(true);
    }
    // Draws the scene tree into a draw list and presents it in a headless window as large as the
    // runtime's screen. A scene that yields no clear colour gets opaque black. The size and
    // process id in the file name, as in diff_top_panel_720x1280_ followed by the id, keep
    // parallel runs from overwriting each other.
    void Shot(modes::testing::LevelScene& s, const std::string& name) {
        engine::Runtime& rt = s.runtime();
        engine::window::Window window({.size = rt.screen(), .headless = true});
        engine::render::SceneDrawer drawer;
        engine::render::DrawList list;
        auto clear = drawer.Draw(rt.root(), rt.screen(), list, rt.time().frame);
        window.renderer().Present(list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        const glm::ivec2 size = GetParam();
        window.renderer().Screenshot((std::filesystem::path(::testing::TempDir()) /
                                      (name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + "_" +
                                       std::to_string(::getpid()) + ".png"))
                                         .string());
    }
    // Goes through what the driver sees on the screen and checks each object whose path contains
    // root.
    void ExpectWhole(modes::testing::LevelScene& s, const std::string& root) {
        int seen = 0;
        const engine::json::Value look = s.driver().Look();
        for (const auto& o : look.AsArray()) {
            const engine::json::Value* p = o.Find("path");
            ASSERT_NE(p, nullptr);
            const std::string path = p->AsString();
            if (path.find(root) == std::string::npos) continue;
            ++seen;
            EXPECT_FALSE(o.Find("clipped")->AsBool()) << path;
        }
        // A panel that never opened would match no path and pass every check above, so more than
        // four objects must have been seen.
        EXPECT_GT(seen, 4) << root;
    }
};

TEST_P(FinishLook, TheBarAndThePanelFitTheScreen) {
    modes::testing::LevelScene s({.bar = "diff_top_panel",
                                  .finishPanel = true,
                                  .registerMore = RegisterFinishComponents,
                                  .kind = framework::FindingType::ItemDiff,
                                  .hammerLevel = true,
                                  .screen = GetParam()});
    // Without a font there is no text to measure, so the test is reported as skipped and not as
    // passed.
    if (!s.runtime().Slot<engine::text::Fonts>().hasDefaultFace()) GTEST_SKIP() << "no font installed";
    // Two hammers stay under the three that send the next button to the golden eggs in
    // level_finish_panel_test.cpp, so the finish panel can open straight from the tap below.
    s.stats().AddItem("test", false, {{data::ItemType::Hammer, 2}});
    s.StartLevel();
    s.FindItem(0);
    s.FindItem(1);
    s.driver().Wait(1.5);
    s.driver().TapObject("DiffGameTopPanel/hammerIcon");
    s.driver().Wait(0.6);
    ExpectWhole(s, "DiffGameTopPanel");
    Shot(s, "diff_top_panel");
    s.driver().TapObject("DiffGameTopPanel/nextButton");
    // As long as kSettle in the panel's own tests, so the stars have landed before the panel is
    // measured and pictured.
    s.driver().Wait(3);
    ExpectWhole(s, "LevelFinishPanel");
    Shot(s, "level_finish_panel");
}

// The shapes are 9:16, a wide 3:4 and a narrow 6:13, so both width and height get tight.
INSTANTIATE_TEST_SUITE_P(Screens, FinishLook,
                         ::testing::Values(glm::ivec2(720, 1280), glm::ivec2(768, 1024), glm::ivec2(1080, 2340)));

}  // namespace
}  // namespace meta
