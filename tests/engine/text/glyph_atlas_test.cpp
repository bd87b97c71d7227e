#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::text {
namespace {

std::uint8_t AlphaAt(const render::Texture& t, int x, int y) {
    return t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3];
}

TEST(GlyphAtlas, GrowsKeepingGlyphsInPlaceAndStartsOverWhenFull) {
    GlyphAtlas atlas(16, 16, 32);  // two 7x7 glyphs (8x8 with padding) a row; four rows at most
    std::vector<glm::ivec4> rects;
    for (int i = 0; i < 7; ++i) {  // more than the first 16x16 holds
        std::vector<std::uint8_t> alpha(49, static_cast<std::uint8_t>(10 + i));
        rects.push_back(atlas.Add(7, 7, alpha.data()));
    }
    EXPECT_EQ(atlas.generation(), 1u);
    EXPECT_EQ(atlas.texture()->height(), 32);
    for (int i = 0; i < 7; ++i) {
        const glm::ivec4& r = rects[i];
        EXPECT_EQ(AlphaAt(*atlas.texture(), r.x, r.y), 10 + i) << i;
        EXPECT_EQ(AlphaAt(*atlas.texture(), r.x + 6, r.y + 6), 10 + i) << i;
        for (int j = 0; j < i; ++j)  // no two glyphs overlap
            EXPECT_TRUE(r.x >= rects[j].x + 7 || rects[j].x >= r.x + 7 || r.y >= rects[j].y + 7 ||
                        rects[j].y >= r.y + 7);
    }
    std::vector<std::uint8_t> alpha(49, 200);
    for (int i = 0; i < 2 && atlas.generation() == 1; ++i) atlas.Add(7, 7, alpha.data());
    EXPECT_EQ(atlas.generation(), 2u);  // the ninth does not fit 16x32: everything before is gone
    EXPECT_EQ(AlphaAt(*atlas.texture(), rects[0].x, rects[0].y), 200);  // the new glyph took the first place
}

}  // namespace
}  // namespace engine::text
