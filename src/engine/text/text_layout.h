#pragma once
// Lays styled text out in a box: lines broken by the Chinese-aware rules, aligned, spaced, and shrunk
// to fit when asked. Coordinates are the box's, x right and y down from its top left, in the text's
// own units (canvas pixels); fonts are measured at those sizes times `pixelScale` (screen pixels per
// unit) so that glyphs come out sharp, and the results are divided back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/rich_text.h"

namespace engine::text {

/// What layout needs to know of a font face. Sizes are whole pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(int face, int pixelSize, bool bold, char32_t ch) = 0;
    virtual float LineHeight(int face, int pixelSize) = 0;
    virtual float Ascent(int face, int pixelSize) = 0;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    int face = 0;
    float fontSize = 32;
    float lineSpacing = 1;  // times the line height
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    bool markup = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t ch;
    glm::vec2 pos;  // the glyph's pen position at the top of its font's ascent
    int pixelSize;  // the rasterised size (text size times pixelScale)
    bool bold;
    std::optional<glm::vec4> color;
    float advance;
};

struct PlacedSprite {
    std::string name;
    glm::vec2 min;  // top left
    float size;     // a square of the line height
    std::optional<glm::vec4> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<std::u32string> lines;  // each line's characters, for tools and tests
    glm::vec2 contentSize{0, 0};        // the widest line and the height of all lines
    float fontSize = 0;                 // the size used (smaller than asked when shrunk to fit)
    /// The text does not fit its box (taller, or a line wider, even at the smallest size).
    bool clipped = false;
};

/// Lays out `text` in a box of `box` units. With bestFit, the size is the largest in [minSize,
/// maxSize] that fits (sizes set by markup shrink in proportion), or minSize when none does.
TextLayout LayoutText(const std::string& text, const TextStyle& style, glm::vec2 box, float pixelScale,
                      GlyphMetrics& metrics);

}  // namespace engine::text
