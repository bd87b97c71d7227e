/*
 * Turns a string into placed glyphs and sprites. LayoutText parses the markup once, then hands the
 * same items to LayoutAt, once at a fixed size or repeatedly while searching for the best fit.
 * LayoutAt measures at whole pixel sizes, divides by the scale to get back to text units, breaks
 * lines, then places items line by line. The clipped flag it returns steers the search.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_breaker.h"

namespace engine::text {

namespace {

// Tolerance in text units, so rounding does not count as overflow: in a box 100 wide, a line of
// 100.4 fits and one of 100.6 is clipped.
constexpr float kFitSlack = 0.5f;

TextLayout LayoutAt(const std::vector<TextItem>& items, const TextStyle& style, float size, glm::vec2 box, float scale,
                    GlyphMetrics& m) {
    TextLayout out;
    out.fontSize = size;
    // With a style size of 32 laid out at 16, k is 0.5 and a markup size of 48 becomes 24.
    const float k = style.fontSize > 0 ? size / style.fontSize : 1.f;  // markup sizes shrink with the text
    auto raster = [&](const TextItem& it) {
        float s = it.size > 0 ? it.size * k : size;
        return std::max(1, static_cast<int>(std::lround(s * scale)));
    };
    const int basePx = std::max(1, static_cast<int>(std::lround(size * scale)));

    // These arrays run parallel to items, and the line ranges index into all of them.
    std::vector<char32_t> chars(items.size());
    std::vector<float> adv(items.size());
    std::vector<int> px(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        chars[i] = items[i].ch;
        px[i] = raster(items[i]);
        if (items[i].ch == U'\n')
            adv[i] = 0;
        else if (items[i].ch == kSpriteChar)
            adv[i] = m.LineHeight(style.face, px[i]) / scale;
        else
            adv[i] = m.Advance(style.face, px[i], items[i].bold, items[i].ch) / scale;
    }
    auto lines = BreakLines(chars, adv, box.x, style.wrap);

    // Vertical metrics of each line: the tallest size on it.
    std::vector<float> heights, ascents;
    float total = 0;
    for (const LineRange& l : lines) {
        // An empty line takes the base size; any other starts from 0, so a line of only small text
        // is shorter.
        int tallest = l.begin < l.end ? 0 : basePx;
        for (std::size_t i = l.begin; i < l.end; ++i) tallest = std::max(tallest, px[i]);
        heights.push_back(m.LineHeight(style.face, tallest) / scale);
        ascents.push_back(m.Ascent(style.face, tallest) / scale);
    }
    // Spacing is not applied below the last line: three lines of 40 at spacing 1.5 give 60 + 60 +
    // 40 = 160.
    for (std::size_t j = 0; j < lines.size(); ++j)
        total += j + 1 < lines.size() ? heights[j] * style.lineSpacing : heights[j];

    // Depends on TextAlign's order, three columns by three rows: BottomLeft is 6, so column 0, row
    // 2.
    int col = static_cast<int>(style.align) % 3, row = static_cast<int>(style.align) / 3;
    float y = row == 0 ? 0 : row == 1 ? (box.y - total) * 0.5f : box.y - total;
    float widest = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const LineRange& l = lines[j];
        widest = std::max(widest, l.width);
        float x = col == 0 ? 0 : col == 1 ? (box.x - l.width) * 0.5f : box.x - l.width;
        float baseline = y + ascents[j];
        out.lines.emplace_back(chars.begin() + static_cast<std::ptrdiff_t>(l.begin),
                               chars.begin() + static_cast<std::ptrdiff_t>(l.end));
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const TextItem& it = items[i];
            if (it.ch == kSpriteChar) {
                float s = adv[i];
                out.sprites.push_back({it.sprite, {x, baseline - m.Ascent(style.face, px[i]) / scale}, s, it.color});
            } else if (ClassOf(it.ch) != CharClass::Space) {
                // Subtracting each glyph's own ascent puts mixed sizes on one baseline.
                float top = baseline - m.Ascent(style.face, px[i]) / scale;
                out.glyphs.push_back({it.ch, {x, top}, px[i], it.bold, it.color, adv[i]});
            }
            x += adv[i];
        }
        y += heights[j] * style.lineSpacing;
    }
    out.contentSize = {widest, total};
    out.clipped = total > box.y + kFitSlack || widest > box.x + kFitSlack;
    return out;
}

}  // namespace

TextLayout LayoutText(const std::string& text, const TextStyle& style, glm::vec2 box, float pixelScale,
                      GlyphMetrics& metrics) {
    auto items = ParseRichText(text, style.markup);
    float scale = pixelScale > 0 ? pixelScale : 1;
    if (!style.bestFit) return LayoutAt(items, style, style.fontSize, box, scale, metrics);

    // The largest whole size that fits, by halving the range.
    int lo = static_cast<int>(std::ceil(std::min(style.minSize, style.maxSize)));
    int hi = static_cast<int>(std::floor(std::max(style.minSize, style.maxSize)));
    TextLayout best = LayoutAt(items, style, static_cast<float>(lo), box, scale, metrics);
    // If even the smallest size is clipped, no larger one is tried.
    if (best.clipped) return best;
    while (lo < hi) {
        // Rounds up so the range always shrinks: with lo 10 and hi 11, rounding down would give 10
        // again and loop forever. Throughout, best holds the layout at lo.
        int mid = (lo + hi + 1) / 2;
        TextLayout t = LayoutAt(items, style, static_cast<float>(mid), box, scale, metrics);
        if (t.clipped) {
            hi = mid - 1;
        } else {
            lo = mid;
            best = std::move(t);
        }
    }
    return best;
}

}  // namespace engine::text
