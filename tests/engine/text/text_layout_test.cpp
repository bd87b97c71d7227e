#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// Chinese glyphs as wide as the size, others half; lines 1.25 times the size.
struct FakeMetrics : GlyphMetrics {
    float Advance(int, int px, bool, char32_t ch) override { return ch >= 0x2E80 ? px : px / 2.f; }
    float LineHeight(int, int px) override { return px * 1.25f; }
    float Ascent(int, int px) override { return static_cast<float>(px); }
};

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    FakeMetrics m;
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 40;
    struct Case {
        std::string text;
        glm::vec2 box;
        float size;
        bool clipped;
        std::size_t lines;
    } cases[] = {
        {"一二三四五六七八九十", {100, 50}, 20, false, 2},  // 21 would need three lines
        {"一", {100, 100}, 40, false, 1},
        {"一二三四五六七八九十", {10, 10}, 10, true, 10},  // nothing fits: the smallest, marked clipped
    };
    for (const Case& c : cases) {
        TextLayout l = LayoutText(c.text, style, c.box, 1, m);
        EXPECT_EQ(l.fontSize, c.size) << c.text;
        EXPECT_EQ(l.clipped, c.clipped) << c.text;
        EXPECT_EQ(l.lines.size(), c.lines) << c.text;
    }
    // Without best fit the asked size overflows the box and says so.
    style.bestFit = false;
    style.fontSize = 30;
    EXPECT_TRUE(LayoutText("一二三四五六七八九十", style, {100, 50}, 1, m).clipped);
    style.wrap = false;
    EXPECT_TRUE(LayoutText("一二三四", style, {100, 500}, 1, m).clipped);  // too wide for one line
}

TEST(TextLayout, AlignsLinesInTheBoxAndSpacesThem) {
    FakeMetrics m;
    struct Case {
        TextAlign align;
        glm::vec2 first;  // position of the first glyph
    } cases[] = {
        {TextAlign::TopLeft, {0, 0}},          {TextAlign::Top, {45, 0}},
        {TextAlign::TopRight, {90, 0}},        {TextAlign::Center, {45, 43.75f}},
        {TextAlign::BottomRight, {90, 87.5f}},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = 10;
        style.align = c.align;
        TextLayout l = LayoutText("ab", style, {100, 100}, 1, m);
        ASSERT_EQ(l.glyphs.size(), 2u);
        EXPECT_EQ(l.glyphs[0].pos, c.first) << static_cast<int>(c.align);
        EXPECT_EQ(l.glyphs[1].pos.x, c.first.x + 5);
    }
    TextStyle style;
    style.fontSize = 10;
    style.lineSpacing = 2;
    TextLayout l = LayoutText("a\nb", style, {100, 100}, 1, m);
    EXPECT_EQ(l.glyphs[1].pos.y, 25);
    EXPECT_EQ(l.contentSize.y, 12.5f + 12.5f * 2);
    // Glyphs are measured at the screen's pixel size and placed back in text units.
    l = LayoutText("ab", style, {100, 100}, 2, m);
    EXPECT_EQ(l.glyphs[0].pixelSize, 20);
    EXPECT_EQ(l.glyphs[1].pos.x, 5);
    // An inline sprite takes a square of the line height.
    l = LayoutText("a<sprite name=\"k\">b", style, {100, 100}, 1, m);
    ASSERT_EQ(l.sprites.size(), 1u);
    EXPECT_EQ(l.sprites[0].size, 12.5f);
    EXPECT_EQ(l.glyphs[1].pos.x, 5 + 12.5f);
}

}  // namespace
}  // namespace engine::text
