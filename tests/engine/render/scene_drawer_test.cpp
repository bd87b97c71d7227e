/*
 * Checks the order, clipping and alpha that SceneDrawer gives to what it draws. Add puts a Marker
 * in the tree and records its texture under a name; Order draws the tree and turns the resulting
 * batches back into those names. Tests therefore compare plain lists of names, then look into the
 * batches, vertices or returned clear colour for the rest.
 */
#include "engine/render/scene_drawer.h"

#include <gtest/gtest.h>

#include "engine/render/test_canvas.h"

#include <map>
#include <string>

#include "engine/runtime/runtime.h"

namespace engine::render {
namespace {

// Draws one quad with a texture of its own, so that each drawable shows up as one batch.
class Marker : public Drawable {
public:
    std::shared_ptr<Texture> tex = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    void Draw(DrawContext& ctx) override {
        glm::vec2 p = ctx.ToScreen(object().WorldPosition());
        const glm::vec2 c[4] = {p, p + glm::vec2(0, 1), p + glm::vec2(1, 1), p + glm::vec2(1, 0)};
        const glm::vec2 uv[4] = {};
        // White at full alpha goes through ctx.Color, so the alpha stored in the vertices is just
        // what the surrounding groups left of it.
        ctx.list.AddQuad(tex.get(), c, uv, ctx.Color({1, 1, 1, 1}));
    }
};

// Gives back a set rectangle whatever the object's transform, so clip results depend only on
// nesting.
class FixedClip : public Component, public Clipper {
public:
    ClipRect rect;
    ClipRect ClipRectOnScreen(const DrawContext&) const override { return rect; }
};

class Fade : public Component, public AlphaGroup {
public:
    float alpha = 1;
    float groupAlpha() const override { return alpha; }
};

struct SceneDrawerTest : ::testing::Test {
    Runtime rt{{}};
    Camera* camera = nullptr;
    std::map<const Texture*, std::string> names;
    DrawList list;
    SceneDrawer drawer;

    SceneDrawerTest() { camera = &rt.root().CreateChild("Camera").Add<Camera>(); }

    Marker& Add(Object& parent, const std::string& name, int sortingOrder = 0, float z = 0) {
        Object& o = parent.CreateChild(name);
        o.SetZ(z);
        auto& m = o.Add<Marker>();
        m.sortingOrder = sortingOrder;
        // The key is the texture's address. Order looks it up with at(), which throws for a
        // texture that was not added here.
        names[m.tex.get()] = name;
        return m;
    }
    std::vector<std::string> Order() {
        drawer.Draw(rt.root(), {720, 1280}, list);
        std::vector<std::string> out;
        for (const Batch& b : list.batches()) out.push_back(names.at(b.texture));
        return out;
    }
};

TEST_F(SceneDrawerTest, WorldSortsByOrderThenFartherZThenTreeOrderAndInterfaceComesAfter) {
    Object& root = rt.root();
    // Sorting order decides first, so "top" comes last of the world in spite of z 9. Within order
    // 0 the larger z is drawn earlier: farChild at 10 - 2 = 8, then back at 5, then front at -1.
    // The two ties keep tree order.
    Add(root, "front", 0, -1);
    Add(root, "back", 0, 5);
    Add(root, "top", 2, 9);
    Add(root, "tieA", 1, 0);
    Add(root, "tieB", 1, 0);
    Add(root, "under", -1, -3);
    // Z adds up the tree: the child of a far parent is far.
    Object& far = root.CreateChild("far");
    far.SetZ(10);
    Add(far, "farChild", 0, -2);

    // Canvases: tree order inside, sortingOrder and z ignored; canvases by sort order.
    Object& ui2 = root.CreateChild("ui2");
    // Created before ui1 but with the higher order, so that tree order alone would give the wrong
    // result.
    ui2.Add<TestCanvas>().order = 2;
    ui2.Get<TestCanvas>()->camera = camera;
    Add(ui2, "ui2.a", 5, 3);
    Add(ui2, "ui2.b", -5, -3);
    Object& ui1 = root.CreateChild("ui1");
    ui1.Add<TestCanvas>().order = 1;
    ui1.Get<TestCanvas>()->camera = camera;
    Add(ui1, "ui1.a");
    Object& overlay = root.CreateChild("overlay");
    overlay.Add<TestCanvas>().order = -10;  // no camera: over everything
    Add(overlay, "overlay.a");

    // Skipped: an inactive object and a disabled drawable.
    Add(root, "hidden").object().SetActive(false);
    Add(root, "disabled").SetEnabled(false);

    EXPECT_EQ(Order(), (std::vector<std::string>{"under", "farChild", "back", "front", "tieA", "tieB", "top", "ui1.a",
                                                 "ui2.a", "ui2.b", "overlay.a"}));
}

TEST_F(SceneDrawerTest, CamerasDrawByDepthEachWithItsCanvasesAndTheFirstClears) {
    // This camera comes first in the tree but has the greater depth, so it draws second. Both
    // cameras draw the world, hence "sprite" twice, while the canvas appears only with the camera
    // it names.
    camera->depth = 5;
    camera->background = {1, 0, 0, 1};
    Object& c2 = rt.root().CreateChild("Camera2");
    auto& low = c2.Add<Camera>();
    low.depth = -1;
    low.background = {0, 0, 1, 1};
    Object& ui = rt.root().CreateChild("ui");
    ui.Add<TestCanvas>().camera = &low;
    Add(ui, "ui.low");
    Add(rt.root(), "sprite");
    Object& off = rt.root().CreateChild("Camera3");
    // The lowest depth of all: if inactive cameras counted, this one would draw first and supply
    // the clear colour in place of low's blue.
    off.Add<Camera>().depth = -9;
    off.SetActive(false);

    EXPECT_EQ(Order(), (std::vector<std::string>{"sprite", "ui.low", "sprite"}));
    auto clear = drawer.Draw(rt.root(), {720, 1280}, list);
    ASSERT_TRUE(clear);
    EXPECT_EQ(*clear, glm::vec4(0, 0, 1, 1));
}

TEST_F(SceneDrawerTest, ClippersNestAndAlphaGroupsMultiply) {
    Object& outer = rt.root().CreateChild("outer");
    outer.Add<FixedClip>().rect = {0, 0, 100, 100};
    outer.Add<Fade>().alpha = 0.5f;
    Add(outer, "inOuter");
    Object& inner = outer.CreateChild("inner");
    // Rectangles are x, y, width, height. Cut with the outer 0 to 100, this one leaves 50 to 100
    // on both axes, that is {50, 50, 50, 50}.
    inner.Add<FixedClip>().rect = {50, 50, 100, 100};
    inner.Add<Fade>().alpha = 0.5f;
    Add(inner, "inBoth");
    Object& gone = outer.CreateChild("gone");
    // Shares no area with the outer clip, so the marker under it must yield no batch at all.
    gone.Add<FixedClip>().rect = {500, 500, 10, 10};
    Add(gone, "outsideBoth");
    Object& off = outer.CreateChild("off");
    off.Add<FixedClip>().rect = {500, 500, 10, 10};
    // Same far-off rectangle, but disabled: the marker is drawn with the outer clip, where an
    // active clipper would have removed it.
    off.Get<FixedClip>()->SetEnabled(false);
    Add(off, "markerDisabled");
    Add(rt.root(), "after");

    ASSERT_EQ(Order(), (std::vector<std::string>{"inOuter", "inBoth", "markerDisabled", "after"}));
    const auto& b = list.batches();
    EXPECT_EQ(b[0].clip, (ClipRect{0, 0, 100, 100}));
    EXPECT_EQ(b[1].clip, (ClipRect{50, 50, 50, 50}));
    EXPECT_EQ(b[2].clip, (ClipRect{0, 0, 100, 100}));
    // Comes after the clipped subtree in the tree, so a clip that was not undone on leaving
    // "outer" would show here.
    EXPECT_FALSE(b[3].clip);
    // Reads the alpha of a batch's first vertex through its first index. One half of 255 rounds to
    // 128, and two nested halves give 63.75, rounded to 64.
    auto alphaOf = [&](int batch) { return list.vertices()[list.indices()[b[batch].firstIndex]].color.a; };
    EXPECT_EQ(alphaOf(0), 128);
    EXPECT_EQ(alphaOf(1), 64);
    EXPECT_EQ(alphaOf(3), 255);
}

}  // namespace
}  // namespace engine::render
