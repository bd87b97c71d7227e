#include "engine/render/sprite_mesh.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace engine::render {
namespace {

std::shared_ptr<Sprite> SlicedSprite() {
    // Authored 100x100, baked at twice that; border left 10, bottom 20, right 30, top 40.
    auto s = std::make_shared<Sprite>();
    s->texture = std::make_shared<Texture>(200, 200, std::vector<std::uint8_t>(200 * 200 * 4, 255));
    s->region = {0, 0, 200, 200};
    s->size = {100, 100};
    s->border = {10, 20, 30, 40};
    return s;
}

std::vector<float> Distinct(const DrawList& l, bool x, bool uv) {
    std::set<float> s;
    for (const Vertex& v : l.vertices()) s.insert(uv ? (x ? v.uv.x : v.uv.y) : (x ? v.pos.x : v.pos.y));
    return {s.begin(), s.end()};
}

TEST(SpriteMesh, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
    struct Case {
        Rect rect;
        std::vector<float> xs, ys;
    } cases[] = {
        {{{0, 0}, {300, 200}}, {0, 10, 270, 300}, {0, 20, 160, 200}},
        // Too narrow for left+right (40): they shrink to 5 and 15 and meet; the middle column is gone.
        {{{0, 0}, {20, 200}}, {0, 5, 20}, {0, 20, 160, 200}},
    };
    auto sprite = SlicedSprite();
    for (const Case& c : cases) {
        DrawList list;
        AddSlicedSprite(list, *sprite, Affine{}, c.rect, 1, {255, 255, 255, 255});
        EXPECT_EQ(Distinct(list, true, false), c.xs);
        EXPECT_EQ(Distinct(list, false, false), c.ys);
    }
    DrawList list;
    AddSlicedSprite(list, *sprite, Affine{}, cases[0].rect, 1, {255, 255, 255, 255});
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 54u);
    // Texture borders are in baked pixels (twice authored): u at 20/200 and (200-60)/200; v from the top.
    EXPECT_EQ(Distinct(list, true, true), (std::vector<float>{0, 0.1f, 0.7f, 1}));
    EXPECT_EQ(Distinct(list, false, true), (std::vector<float>{0, 0.4f, 0.8f, 1}));
}

TEST(SpriteMesh, SpriteRendererDrawsAuthoredSizeAroundPivotAndFlips) {
    Runtime rt{{}};
    auto& cam = rt.root().CreateChild("cam").Add<Camera>();
    cam.orthographicSize = 6.4f;  // 100 px per world unit on a 720x1280 screen
    Object& o = rt.root().CreateChild("apple");
    o.SetLocalPosition({1, 0});
    auto& sr = o.Add<SpriteRenderer>();
    auto s = std::make_shared<Sprite>(*SlicedSprite());
    s->border = {};
    s->pivot = {0, 0};
    sr.sprite = s;
    sr.flipX = true;

    DrawList list;
    DrawContext ctx{list, cam.WorldToScreenAffine({720, 1280}), {720, 1280}};
    sr.Draw(ctx);
    ASSERT_EQ(list.vertices().size(), 4u);
    // Bottom-left corner at the object's position (1, 0) -> pixel (460, 640); 100x100 px up and right.
    EXPECT_EQ(list.vertices()[0].pos, glm::vec2(460, 640));
    EXPECT_EQ(list.vertices()[2].pos, glm::vec2(560, 540));
    EXPECT_EQ(list.vertices()[0].uv, glm::vec2(1, 1));  // flipped: the left edge shows the right of the picture

    // Far off screen: culled.
    o.SetLocalPosition({100, 0});
    list.Clear();
    sr.Draw(ctx);
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace engine::render
