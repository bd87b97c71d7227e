// What the dialog and the tip look like: drawn offscreen over a kitchen, the picture kept in the test's
// temporary folder for looking at, and a few of its pixels checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/window/video_system.h"
#include "engine/window/window.h"
#include "framework/widgets/message_panel_script.h"
#include "framework/widgets/tip_panel_script.h"
#include "framework/widgets/widget_fixture.h"

namespace framework {
namespace {

// The GL driver stays loaded for the rest of the program once a window has opened: unloading it at exit is
// what leak checkers would report. Reachable from here, so the holder itself is not counted.
engine::window::VideoSystem* heldVideoSystem = nullptr;

using testing::WidgetScene;

// Each test runs once per screen size. The scene member can use GetParam in its initialiser
// because gtest sets the parameter before it constructs the fixture.
class WidgetLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    static void SetUpTestSuite() {
        // The pointer outlives the suite, so the check keeps a repeated run in the same process
        // from creating a second VideoSystem.
        if (!heldVideoSystem) heldVideoSystem = new engine::window::VideoSystem(true);
    }
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no pixels are compared on a
        // machine without a font.
        if (!scene.runtime->Slot<engine::text::Fonts>().hasDefaultFace()) GTEST_SKIP() << "no font installed";
        engine::Object& backdrop = scene.world->CreateChild("backdrop");
        backdrop.SetZ(10);
        auto& sr = backdrop.Add<engine::render::SpriteRenderer>();
        sr.sprite = scene.runtime->Slot<engine::render::SpriteSources>().Find("scenery/backdrops/kitchen");
        engine::Object& teapot = scene.world->CreateChild("teapot");
        teapot.SetLocalPosition(kTeapot);
        teapot.Add<engine::render::SpriteRenderer>().sprite =
            scene.runtime->Slot<engine::render::SpriteSources>().Find("objects/teapot");
        teapot.Get<engine::render::SpriteRenderer>()->sortingOrder = 2;
        teapot.Add<engine::physics::CircleCollider2D>().radius = 0.6f;
    }

    /// Draws the screen as it is now into a PNG and reads it back.
    engine::render::DecodedImage Shot(const std::string& name) {
        // Opens a fresh headless window on each call and steps no frames, so a shot shows the
        // scene exactly as the last Wait left it. Two shots can therefore be compared as before
        // and after.
        engine::Runtime& rt = *scene.runtime;
        engine::window::Window window({.size = rt.screen(), .headless = true});
        engine::render::SceneDrawer drawer;
        engine::render::DrawList list;
        auto clear = drawer.Draw(rt.root(), rt.screen(), list, rt.time().frame);
        window.renderer().Present(list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        const glm::ivec2 s = GetParam();
        // Both tests take a shot called "kitchen", so the size, process id and test name go into
        // the file name to keep runs from overwriting each other. The test name is hashed because
        // a parameterised one contains a slash, which would read as a folder.
        auto path =
            (std::filesystem::path(::testing::TempDir()) /
             (name + "_" + std::to_string(s.x) + "x" + std::to_string(s.y) + "_" + std::to_string(::getpid()) + "_" +
              std::to_string(
                  std::hash<std::string>{}(::testing::UnitTest::GetInstance()->current_test_info()->name())) +
              ".png"))
                .string();
        window.renderer().Screenshot(path);
        return engine::render::DecodeImageFile(path);
    }
    static glm::vec3 Pixel(const engine::render::DecodedImage& img, glm::vec2 at) {
        // Four bytes per pixel, row after row, with fractions cut off: (10, 10) in an image 720
        // wide starts at (10 * 720 + 10) * 4 = 28840. The point must lie inside the image. Alpha
        // is left out of the result.
        const std::size_t i = (static_cast<std::size_t>(at.y) * img.width + static_cast<std::size_t>(at.x)) * 4;
        return glm::vec3(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]) / 255.f;
    }
    // A plain mean of the three channels, from 0 to 1, so the 0.15 used below is about 38 of 255
    // levels.
    static float Brightness(glm::vec3 c) { return (c.r + c.g + c.b) / 3; }

    static constexpr glm::vec2 kTeapot{-1.2f, -1.0f};
    WidgetScene scene{GetParam()};
};

TEST_P(WidgetLook, DialogDimsTheSceneAndShowsItsButtons) {
    const auto before = Shot("kitchen");
    MessagePanelScript::Instance(*scene.runtime)
        ->ShowMessage({.title = "找到啦",
                       .message = "你找到了茶壶！再找到三样东西，就能打开厨房的宝箱。",
                       .btnOkStr = "继续",
                       .btnCancelStr = "休息一下"});
    scene.driver->Wait(0.5);
    const auto img = Shot("message_panel");
    const glm::vec2 corner{10, 10};
    EXPECT_LT(Brightness(Pixel(img, corner)), Brightness(Pixel(before, corner)) - 0.15f) << "the backdrop dims";
    // Samples 30 pixels off the hit point, where the label's glyphs could otherwise decide the
    // colour. The offset is in screen pixels and does not grow with the screen.
    glm::vec3 ok = Pixel(img, scene.driver->HitPoint(*scene.driver->Find("btnOK")) + glm::vec2(0, 30));
    glm::vec3 cancel = Pixel(img, scene.driver->HitPoint(*scene.driver->Find("btnCancel")) + glm::vec2(0, 30));
    EXPECT_GT(ok.g, ok.r) << "a green OK";
    EXPECT_GT(cancel.r, cancel.b + 0.2f) << "an orange Cancel";
}

TEST_P(WidgetLook, TipDimsAllButTheCutOut) {
    const auto before = Shot("kitchen");
    // The tip is never tapped here, so a null action is never due to run.
    TipPanelScript::ShowTip(*scene.runtime, {kTeapot.x, kTeapot.y, 0}, {160, 160}, "teapot", nullptr);
    scene.driver->Wait(0.5);
    const auto img = Shot("tip_panel");
    const glm::vec2 inside = scene.ScreenOf(kTeapot);
    // On 720x1280 the hole reaches 0.8 units from the teapot, so 3.5 units up is well outside it
    // and, at y = 2.5, still on screen.
    const glm::vec2 outside = scene.ScreenOf(kTeapot + glm::vec2(0, 3.5f));
    EXPECT_NEAR(Brightness(Pixel(img, inside)), Brightness(Pixel(before, inside)), 0.02f) << "the cut-out is clear";
    EXPECT_LT(Brightness(Pixel(img, outside)), Brightness(Pixel(before, outside)) - 0.15f) << "the rest dims";
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetLook, ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{1080, 2340}));

}  // namespace
}  // namespace framework
