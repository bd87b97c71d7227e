#include "engine/text/text_widget.h"

#include <gtest/gtest.h>

#include "engine/render/test_canvas.h"

#include "engine/render/scene_drawer.h"
#include "engine/runtime/runtime.h"
#include "engine/text/fonts.h"

namespace engine::text {
namespace {

struct TextWidgetTest : ::testing::Test {
    Runtime rt{{.screen = {720, 1280}}};
    Text* text = nullptr;
    RectTransform* rect = nullptr;
    render::SceneDrawer drawer;
    render::DrawList list;

    void SetUp() override {
        if (!rt.Slot<Fonts>().hasDefaultFace()) GTEST_SKIP() << "no font installed";
        Object& canvas = rt.root().CreateChild("Canvas");
        canvas.Add<render::TestCanvas>();
        Object& label = canvas.CreateChild("Label");
        rect = &label.Add<RectTransform>();
        rect->SetSizeDelta({300, 100});
        text = &label.Add<Text>();
        text->text = "找到所有的苹果！";
        text->fontSize = 30;
    }
    void Draw() { drawer.Draw(rt.root(), rt.screen(), list); }
};

TEST_F(TextWidgetTest, LayoutAndGlyphsAreKeptWhileNothingChanges) {
    Draw();
    ASSERT_EQ(text->layoutCount(), 1u);
    std::size_t rendered = rt.Slot<Fonts>().renderedCount();
    EXPECT_GT(rendered, 0u);
    auto vertices = list.vertices();
    Draw();
    EXPECT_EQ(text->layoutCount(), 1u);
    EXPECT_EQ(rt.Slot<Fonts>().renderedCount(), rendered);
    EXPECT_EQ(list.vertices().size(), vertices.size());

    text->color = {1, 0, 0, 1};  // colour needs new vertices, not a new layout
    Draw();
    EXPECT_EQ(text->layoutCount(), 1u);
    EXPECT_EQ(list.vertices()[0].color, glm::u8vec4(255, 0, 0, 255));

    text->SetText("找到所有的梨！");
    Draw();
    EXPECT_EQ(text->layoutCount(), 2u);
    rect->SetSizeDelta({100, 200});  // three lines
    Draw();
    EXPECT_EQ(text->layoutCount(), 3u);
    // Asking again without a change lays nothing out.
    EXPECT_EQ(text->layout().lines.size(), 3u);
    EXPECT_FALSE(text->clipped());
    EXPECT_EQ(text->layoutCount(), 3u);
}

TEST_F(TextWidgetTest, ReportsTextThatDoesNotFitAndItsPreferredSize) {
    text->text = "这是一段很长的说明文字，放不进这个小小的方框里面。";
    rect->SetSizeDelta({120, 40});
    EXPECT_TRUE(text->clipped());
    glm::vec2 pref = text->preferredSize();
    EXPECT_GT(pref.x, 120.f);  // one line would be much wider than the box
    EXPECT_GT(pref.y, 40.f);

    text->bestFit = true;
    text->minSize = 4;
    text->maxSize = 30;
    EXPECT_FALSE(text->clipped());
    EXPECT_LT(text->layout().fontSize, 30.f);
}

}  // namespace
}  // namespace engine::text
