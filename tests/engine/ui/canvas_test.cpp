/*
 * Checks how a canvas sizes itself to the screen and follows its camera, by converting widget
 * corners and points between world, screen and canvas coordinates. The parameterised test repeats
 * one layout on several screen shapes, and the last test moves and zooms the camera and then
 * resizes the window. Frame has to run after each such change, before positions are read, so that
 * the canvas has caught up.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_utility.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using uitest::UiFixture;

struct ScreenCase {
    const char* shape;
    glm::ivec2 screen;
    glm::vec2 canvasSize;  // canvas pixels
};

class UiCanvasScreens : public ::testing::TestWithParam<ScreenCase> {};

// The reference layout fits uncut on every shape, and anchored widgets land on the screen's edges.
TEST_P(UiCanvasScreens, FitsTheReferenceAndAnchorsToTheEdges) {
    const ScreenCase& c = GetParam();
    UiFixture ui(c.screen);
    ui.Frame();
    glm::vec2 W{c.screen};
    EXPECT_NEAR(ui.canvas->size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(ui.canvas->size().y, c.canvasSize.y, 0.01f);
    EXPECT_GE(ui.canvas->size().x, 719.99f);
    EXPECT_GE(ui.canvas->size().y, 1279.99f);
    float scale = ui.canvas->scaleFactor();

    // A 100 px badge in the top-right corner, and a bar stretched along the bottom.
    Object& badge = ui.Widget(*ui.canvasObject, "badge", {1, 1}, {1, 1}, {-50, -50}, {100, 100});
    // The anchors span the whole bottom edge, so a width of 0 adds nothing to the screen's width.
    // A height of 200 centred 100 above the edge puts the bar's lower side exactly on it.
    Object& bar = ui.Widget(*ui.canvasObject, "bar", {0, 0}, {1, 0}, {0, 100}, {0, 200});
    ui.Frame();
    glm::vec2 bc[4], rc[4];
    badge.Get<RectTransform>()->WorldCorners(bc);
    bar.Get<RectTransform>()->WorldCorners(rc);
    auto px = [&](glm::vec2 w) { return WorldToScreen(ui.camera, w, W); };
    // Corner 0 is the bottom left and corner 2 the top right. Screen y runs downwards, so the top
    // edge is 0 and the bottom edge is W.y.
    glm::vec2 topRight = px(bc[2]), badgeBottomLeft = px(bc[0]);
    EXPECT_NEAR(topRight.x, W.x, 0.05f);
    EXPECT_NEAR(topRight.y, 0, 0.05f);
    EXPECT_NEAR(badgeBottomLeft.x, W.x - 100 * scale, 0.05f);
    EXPECT_NEAR(badgeBottomLeft.y, 100 * scale, 0.05f);
    EXPECT_NEAR(px(rc[0]).x, 0, 0.05f);
    EXPECT_NEAR(px(rc[0]).y, W.y, 0.05f);
    EXPECT_NEAR(px(rc[2]).x, W.x, 0.05f);
    EXPECT_NEAR(px(rc[2]).y, W.y - 200 * scale, 0.05f);

    // Canvas and screen coordinates round-trip through the camera.
    glm::vec2 p = ui.canvas->ScreenToCanvas({W.x * 0.25f, W.y * 0.75f});
    EXPECT_NEAR(p.x, -ui.canvas->size().x * 0.25f, 0.01f);
    EXPECT_NEAR(p.y, -ui.canvas->size().y * 0.25f, 0.01f);
    glm::vec2 back = ui.canvas->CanvasToScreen(p);
    EXPECT_NEAR(back.x, W.x * 0.25f, 0.01f);
    EXPECT_NEAR(back.y, W.y * 0.75f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiCanvasScreens,
                         ::testing::Values(ScreenCase{"3:4", {768, 1024}, {960, 1280}},
                                           ScreenCase{"9:16", {1080, 1920}, {720, 1280}},
                                           ScreenCase{"9:21", {900, 2100}, {720, 1680}},
                                           ScreenCase{"desktop", {540, 960}, {720, 1280}}),
                         [](const auto& info) {
                             // Test names may not contain a colon, so "3:4" becomes "r34".
                             std::string n = info.param.shape;
                             std::erase(n, ':');
                             return "r" + n;
                         });

TEST(UiCanvasFollow, FollowsTheCameraAndTheWindow) {
    UiFixture ui({720, 1280});
    Object& centre = ui.Widget("centre", {0, 0}, {10, 10});
    ui.camera->object().SetLocalPosition({3, -2});
    ui.camera->orthographicSize = 12.8f;  // zoomed out twice
    ui.Frame();
    EXPECT_NEAR(centre.WorldPosition().x, 3, 1e-4f);
    EXPECT_NEAR(centre.WorldPosition().y, -2, 1e-4f);
    EXPECT_LT(ui.canvasObject->WorldZ(), ui.camera->object().WorldZ());
    // Still one canvas pixel per screen pixel, though each now covers twice the world.
    glm::vec2 c[4];
    centre.Get<RectTransform>()->WorldCorners(c);
    // The camera shows 2 * 12.8 = 25.6 world units over 1280 pixels, so ten pixels cover 0.2
    // units.
    EXPECT_NEAR(c[2].x - c[0].x, 10 * 2 * 12.8f / 1280, 1e-4f);

    // 2048 / 1280 = 1.6 is the smaller ratio here, and 1536 / 1.6 = 960. The middle of the new
    // screen is (768, 1024), which must still be the camera's position.
    ui.runtime.SetScreen({1536, 2048});
    ui.Frame();
    EXPECT_NEAR(ui.canvas->size().x, 960, 0.01f);
    glm::vec2 s = ScreenPointToWorld(ui.camera, {768, 1024}, ui.screen());
    EXPECT_NEAR(s.x, 3, 1e-4f);
    glm::vec2 local;
    // 16 pixels right and 8 up from the middle are 10 and 5 canvas pixels. Screen y falls on the
    // way up, while local y rises.
    ASSERT_TRUE(ScreenPointToLocal(*centre.Get<RectTransform>(), {768 + 16, 1024 - 8}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);  // 1.6 screen px per canvas px
    EXPECT_NEAR(local.y, 5, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
