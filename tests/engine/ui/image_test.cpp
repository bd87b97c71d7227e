/*
 * Checks the geometry an image produces, mostly by building its mesh directly and measuring area,
 * bounds and texture coordinates. MakeSprite supplies the textures, and Bounds and HasNear examine
 * the vertices. Filled, sliced and aspect-preserving images are measured in the widget's local
 * space, whose origin is the pivot. The last test goes through the canvas and a draw list instead,
 * and measures in screen pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using uitest::UiFixture;

// Makes an opaque white sprite with four bytes per pixel. Its region is the whole texture, so
// texture coordinates run from 0 to 1 over the sprite. The border is in the order left, bottom,
// right, top, and defaults to none.
render::SpritePtr MakeSprite(glm::vec2 size, glm::vec4 border = {0, 0, 0, 0}) {
    auto s = std::make_shared<render::Sprite>();
    s->texture = std::make_shared<render::Texture>(static_cast<int>(size.x), static_cast<int>(size.y),
                                                   std::vector<std::uint8_t>(size.x * size.y * 4, 255));
    s->region = {0, 0, size.x, size.y};
    s->size = size;
    s->border = border;
    return s;
}

// Bounds of a mesh in local space.
Rect Bounds(const UiMesh& m) {
    // The limits start reversed, so the first vertex replaces both. A mesh without vertices would
    // keep them and give a negative size, so callers must pass one that has some.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    return {lo, hi - lo};
}

// Compares with a tolerance of 0.001, since the positions come from float arithmetic.
bool HasNear(const std::vector<float>& values, float want) {
    for (float v : values)
        if (std::abs(v - want) < 1e-3f) return true;
    return false;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method. Horizontal fills start left at 0 and right at 1, and a
    // vertical fill starts at the top with 1. Radial fills start at the bottom with 0, at the top
    // with 2 and at the left with 3.
    int origin;
    bool clockwise;
    float amount;
    // Kept apart from amount because a radial fill turns by angle, not by area. An eighth of a
    // turn from the left covers the corners (0,0), (-100,0), (-100,50) and (-50,50). That is 3750
    // of 20000, or 0.1875 rather than 0.125.
    float areaShare;  // of the whole rectangle
    Rect bounds;      // in a 200x100 rectangle centred on its pivot
};

class UiImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(UiImageFill, CutsTheQuadByTheFillAmount) {
    const FillCase& c = GetParam();
    UiFixture ui;
    auto& img = ui.Widget("img", {0, 0}, {200, 100}).Add<Image>();
    img.sprite = MakeSprite({64, 64});
    img.type = Image::Type::Filled;
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.amount;
    UiMesh mesh;
    img.BuildMesh(mesh, ui.screen());
    EXPECT_NEAR(mesh.Area(), 200 * 100 * c.areaShare, 0.5f);
    // An empty fill has no vertices to bound, so only its area is checked.
    if (c.areaShare > 0) {
        Rect b = Bounds(mesh);
        EXPECT_NEAR(b.min.x, c.bounds.min.x, 0.01f);
        EXPECT_NEAR(b.min.y, c.bounds.min.y, 0.01f);
        EXPECT_NEAR(b.size.x, c.bounds.size.x, 0.01f);
        EXPECT_NEAR(b.size.y, c.bounds.size.y, 0.01f);
    }
    // The uvs follow the cut: the texture is not squeezed into the smaller shape (rows run top first).
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(v.uv.x, (v.pos.x + 100) / 200, 1e-4f);
        EXPECT_NEAR(v.uv.y, 1 - (v.pos.y + 50) / 100, 1e-4f);
    }
}

// Clockwise from the bottom leads to the left first, so a quarter turn fills the lower left
// quadrant, and counter-clockwise it fills the lower right one. Three quarters from the top leave
// the upper left quadrant empty, yet the bounds are still the whole rectangle; only the area shows
// the gap.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiImageFill,
    ::testing::Values(
        FillCase{"HorizontalHalf", Image::FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {{-100, -50}, {100, 100}}},
        FillCase{"HorizontalFromRight", Image::FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {{50, -50}, {50, 100}}},
        FillCase{"VerticalFromTop", Image::FillMethod::Vertical, 1, true, 0.3f, 0.3f, {{-100, 20}, {200, 30}}},
        FillCase{
            "RadialQuarterFromBottom", Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f, {{-100, -50}, {100, 50}}},
        FillCase{"RadialQuarterCounter", Image::FillMethod::Radial360, 0, false, 0.25f, 0.25f, {{0, -50}, {100, 50}}},
        FillCase{"RadialThreeQuartersFromTop",
                 Image::FillMethod::Radial360,
                 2,
                 true,
                 0.75f,
                 0.75f,
                 {{-100, -50}, {200, 100}}},
        // The hand turns by angle: 45 degrees from the left of a 2:1 rectangle reaches the top edge half way in.
        FillCase{"RadialEighth", Image::FillMethod::Radial360, 3, true, 0.125f, 3750.f / 20000, {{-100, 0}, {100, 50}}},
        FillCase{"Empty", Image::FillMethod::Horizontal, 0, true, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiImageMaterial, FillAmountCutsAnyImageFromTheLeft) {
    UiFixture ui;
    auto& img = ui.Widget("img", {0, 0}, {200, 100}).Add<Image>();
    img.sprite = MakeSprite({64, 64});
    // The image type is not set to Filled here: the material value alone cuts the quad. 0.4 of 200
    // is 80, so the right edge lies at -100 + 80 = -20.
    img.SetMaterialFloat("_FillAmount", 0.4f);
    UiMesh mesh;
    img.BuildMesh(mesh, ui.screen());
    EXPECT_NEAR(mesh.Area(), 200 * 100 * 0.4f, 0.5f);
    EXPECT_NEAR(Bounds(mesh).max().x, -100 + 80, 1e-3f);
    img.SetMaterialFloat("_FillAmount", 0);
    // The same mesh is passed in again, so this holds only if BuildMesh also drops the triangles
    // of the previous call.
    img.BuildMesh(mesh, ui.screen());
    EXPECT_TRUE(mesh.indices.empty());
}

// The corners of a sliced image keep their authored size however large or small the image is drawn,
// until the rectangle is smaller than the borders, which then share what room there is.
TEST(UiImageSliced, KeepsBordersAtAnySize) {
    UiFixture ui;
    Object& o = ui.Widget("panel", {0, 0}, {100, 100});
    auto& img = o.Add<Image>();
    img.sprite = MakeSprite({60, 60}, {10, 20, 10, 20});  // left, bottom, right, top
    img.type = Image::Type::Sliced;
    // The sizes are the sprite's own, one stretched both ways, one barely wider than its side
    // borders but very tall, and one smaller than the borders on both axes.
    for (glm::vec2 size : {glm::vec2{60, 60}, glm::vec2{300, 90}, glm::vec2{41, 500}, glm::vec2{10, 20}}) {
        SCOPED_TRACE(::testing::PrintToString(size.x) + "x" + ::testing::PrintToString(size.y));
        o.Get<RectTransform>()->SetSizeDelta(size);
        UiMesh mesh;
        img.BuildMesh(mesh, ui.screen());
        // The pieces together must cover the rectangle once; a gap or an overlap between them
        // would change the sum.
        EXPECT_NEAR(mesh.Area(), size.x * size.y, 0.01f);
        std::vector<float> xs, ys;
        for (const auto& v : mesh.vertices) {
            // Moves the origin from the centred pivot to the bottom left corner, so that borders
            // can be compared as distances from the edges.
            xs.push_back(v.pos.x + size.x / 2);
            ys.push_back(v.pos.y + size.y / 2);
            // Border pieces sample only the border of the texture.
            if (v.pos.x + size.x / 2 < 1e-4f) {
                EXPECT_NEAR(v.uv.x, 0, 1e-5f);
            }
        }
        // The side borders need 10 + 10 = 20 and the upper and lower ones 20 + 20 = 40. At 10x20
        // both factors are 0.5, which leaves borders of 5 and 10. At 41x500 both stay 1.
        float sx = std::min(1.f, size.x / 20), sy = std::min(1.f, size.y / 40);
        EXPECT_TRUE(HasNear(xs, 10 * sx)) << "left border";
        EXPECT_TRUE(HasNear(xs, size.x - 10 * sx)) << "right border";
        EXPECT_TRUE(HasNear(ys, 20 * sy)) << "bottom border";
        EXPECT_TRUE(HasNear(ys, size.y - 20 * sy)) << "top border";
        std::vector<float> us;
        for (const auto& v : mesh.vertices) us.push_back(v.uv.x);
        // The position in the texture does not shrink with the border: even when drawn 5 wide, the
        // left piece shows all 10 of its 60 texels.
        EXPECT_TRUE(HasNear(us, 10.f / 60)) << "inner edge of the left border in the texture";
    }
}

TEST(UiImageSize, NativeSizeAndPreserveAspect) {
    UiFixture ui;
    auto& img = ui.Widget("img", {0, 0}, {300, 300}).Add<Image>();
    img.sprite = MakeSprite({80, 40});
    img.SetNativeSize();
    EXPECT_EQ(img.rectTransform().size(), glm::vec2(80, 40));

    img.rectTransform().SetSizeDelta({300, 300});
    // With the pivot at the bottom, local y = 0 is the lower edge. A 2:1 sprite in 300x300 is
    // limited by the width and becomes 300x150, and the spare height must all end up above it.
    img.rectTransform().SetPivot({0.5f, 0});
    img.preserveAspect = true;
    UiMesh mesh;
    img.BuildMesh(mesh, ui.screen());
    Rect b = Bounds(mesh);
    EXPECT_NEAR(b.size.x, 300, 1e-3f);
    EXPECT_NEAR(b.size.y, 150, 1e-3f);
    EXPECT_NEAR(b.min.y, 0, 1e-3f);  // sits on the pivot's edge

    // The override takes precedence over the sprite that is still set, so the native size follows
    // the override.
    img.overrideSprite = MakeSprite({10, 50});
    img.SetNativeSize();
    EXPECT_EQ(img.rectTransform().size(), glm::vec2(10, 50));
}

// Drawn through its canvas's camera, the image lands on the screen where its rectangle is.
TEST(UiImageDraw, PutsTexturedTrianglesOnTheScreen) {
    UiFixture ui({1080, 1920});
    auto& img = ui.Widget("img", {100, 0}, {200, 100}).Add<Image>();
    img.sprite = MakeSprite({64, 64});
    img.color = {1, 0, 0, 1};
    ui.Frame();
    render::DrawList list;
    // The last value is the opacity handed down to the widget. It scales alpha only: 255 * 0.5
    // rounds to 128, while red stays at 255.
    render::DrawContext ctx{list, ui.canvas->WorldToScreen(ui.screen()), ui.screen(), 0.5f};
    img.Draw(ctx);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, img.sprite->texture.get());
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const auto& v : list.vertices()) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
        EXPECT_EQ(v.color, glm::u8vec4(255, 0, 0, 128));
    }
    // 1.5 screen pixels per canvas pixel, from the centre (540, 960).
    EXPECT_NEAR(lo.x, 540 + 1.5f * 0, 0.01f);
    // The widget is centred at x = 100 and is 200 wide, so it spans 0 to 200 canvas pixels right
    // of the centre. The scale is 1080 / 720 = 1.5.
    EXPECT_NEAR(hi.x, 540 + 1.5f * 200, 0.01f);
    EXPECT_NEAR(lo.y, 960 - 1.5f * 50, 0.01f);
    EXPECT_NEAR(hi.y, 960 + 1.5f * 50, 0.01f);
}

}  // namespace
}  // namespace engine::ui
