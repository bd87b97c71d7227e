#pragma once
// Font faces and their rendered glyphs. Each glyph is rendered once per (face, pixel size, bold,
// outline) into the shared glyph atlas and kept. A runtime holds one in a slot:
// `runtime.Slot<text::Fonts>()`; it needs no window. Main thread only.
//
// The default face is the first font file found among the fixed places below (or the one set with
// AddFace("default", file)): Chinese-capable faces first.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine::text {

struct Glyph {
    glm::ivec4 rect{0};    // in the atlas, texture pixels; empty for blank glyphs
    glm::ivec2 offset{0};  // of the picture from the pen position at the top of the ascent, pixels
    float advance = 0;     // pixels
};

class Fonts : public GlyphMetrics {
public:
    /// Where the default face is looked for, in order.
    static const std::vector<std::string>& DefaultFontFiles();

    Fonts();
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Registers a face under a name and returns its number (0 is the default face). Re-registering a
    /// name replaces its file. Throws IoError when the file cannot be opened.
    int AddFace(const std::string& name, const std::string& file);
    /// The number of a named face, or 0 (the default) when unknown.
    int FaceId(const std::string& name) const;
    /// Whether the default face was found.
    bool hasDefaultFace() const;

    /// A glyph, rendered into the atlas on first use. `outline` > 0 gives the glyph's outline of that
    /// many pixels (to draw beneath the glyph itself).
    const Glyph& GetGlyph(int face, int pixelSize, bool bold, int outline, char32_t ch);

    float Advance(int face, int pixelSize, bool bold, char32_t ch) override;
    float LineHeight(int face, int pixelSize) override;
    float Ascent(int face, int pixelSize) override;

    GlyphAtlas& atlas() { return atlas_; }
    /// Glyphs rendered so far (for tests and tools).
    std::size_t renderedCount() const { return rendered_; }

private:
    struct Face;
    Face& FaceAt(int face);

    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::string, int> names_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::uint64_t glyph_generation_ = 0;
    GlyphAtlas atlas_;
    std::size_t rendered_ = 0;
};

}  // namespace engine::text
