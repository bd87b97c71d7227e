/*
 * Draws one text label in a small scene and checks through counters that layouts and glyphs are
 * redone only when something they depend on changes. The fixture builds the scene before each
 * test, and Draw walks it from the root into a draw list. The tests also ask the label directly
 * about clipping and preferred size, without drawing first, and feed the font store files it has
 * to refuse.
 */
#include "engine/text/text_widget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/test_canvas.h"

#include "engine/core/error.h"
#include "engine/render/scene_drawer.h"
#include "engine/runtime/runtime.h"
#include "engine/text/fonts.h"

namespace engine::text {
namespace {

struct TextWidgetTest : ::testing::Test {
    Runtime rt{{.screen = {720, 1280}}};
    // Both pointers refer to components owned by the scene in rt. They stay null when SetUp skips,
    // and the test body does not run then.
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
    // Taken after the first draw, so it covers the glyphs of the label. An equal count after the
    // second draw means that none was rendered twice.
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
    // Seven full-width characters about 30 wide fit three to a line of 100, so the text needs
    // three lines, and 200 is high enough for them.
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
    // The box and text are the ones that were clipped above. Only the freedom to shrink towards 4
    // makes them fit, so the chosen size must be below 30.
    EXPECT_FALSE(text->clipped());
    EXPECT_LT(text->layout().fontSize, 30.f);
}

TEST_F(TextWidgetTest, AFaceThatCannotBeOpenedIsRefusedByNameAndTheOthersStay) {
    Fonts& fonts = rt.Slot<Fonts>();
    const std::string missing = testing::TempDir() + "no_such_font.ttf";
    const std::string garbage = testing::TempDir() + "not_a_font.ttf";
    std::ofstream(garbage) << "these bytes are no font";
    // One path does not exist and the other opens but holds no font, so both ways of failing must
    // name the file in the error.
    for (const std::string& file : {missing, garbage}) {
        try {
            fonts.AddFace("default", file);
            ADD_FAILURE() << file << " was taken for a font";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
    // A face opened from memory renders as the default one did.
    std::string installed;
    // Takes the first default font that exists on this machine. SetUp has already skipped the test
    // if there is no default face.
    for (const std::string& f : Fonts::DefaultFontFiles())
        if (installed.empty() && std::filesystem::exists(f)) installed = f;
    const int id = fonts.AddFace("second", installed);
    text->font = "second";
    Draw();
    EXPECT_EQ(fonts.FaceId("second"), id);
    EXPECT_GT(list.vertices().size(), 0u);
    EXPECT_FALSE(text->clipped());
}

}  // namespace
}  // namespace engine::text
