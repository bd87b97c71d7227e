#pragma once
// One texture that holds every rendered glyph, packed in shelves. When full it grows taller (a new,
// larger texture with what it holds kept in place); at the largest height it starts over, and
// `generation()` changes so that cached geometry knows to ask again.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine::text {

class GlyphAtlas {
public:
    GlyphAtlas(int width = 2048, int initialHeight = 256, int maxHeight = 2048);

    /// Places a w x h picture of white-with-alpha (one alpha byte a pixel, rows top first) and returns
    /// its rectangle (x, y, w, h) in texture pixels. May grow or restart the atlas.
    glm::ivec4 Add(int w, int h, const std::uint8_t* alpha);

    const std::shared_ptr<render::Texture>& texture() const { return texture_; }
    /// Changes when the atlas starts over (every rectangle handed out before is gone).
    std::uint64_t generation() const { return generation_; }

private:
    bool Place(int w, int h, glm::ivec2& at);
    void Grow();

    std::shared_ptr<render::Texture> texture_;
    int max_height_;
    int shelf_y_ = 0, shelf_h_ = 0, x_ = 0;
    std::uint64_t generation_ = 1;
};

}  // namespace engine::text
