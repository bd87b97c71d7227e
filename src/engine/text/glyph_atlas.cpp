#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine::text {

namespace {
constexpr int kPad = 1;  // empty pixels around each glyph, so that filtering does not bleed

std::shared_ptr<render::Texture> Blank(int w, int h) {
    // White with no coverage: glyph pixels are white, tinted by the vertex colour.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    return std::make_shared<render::Texture>(w, h, std::move(px));
}
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : texture_(Blank(width, initialHeight)), max_height_(std::max(initialHeight, maxHeight)) {}

bool GlyphAtlas::Place(int w, int h, glm::ivec2& at) {
    const int tw = texture_->width(), th = texture_->height();
    if (x_ + w + kPad > tw) {  // next shelf
        shelf_y_ += shelf_h_;
        shelf_h_ = 0;
        x_ = 0;
    }
    if (shelf_y_ + h + kPad > th || w + kPad > tw) return false;
    at = {x_ + kPad, shelf_y_ + kPad};
    x_ += w + kPad;
    shelf_h_ = std::max(shelf_h_, h + kPad);
    return true;
}

void GlyphAtlas::Grow() {
    const int w = texture_->width(), h = texture_->height();
    if (h >= max_height_) {
        log::Warn("glyph atlas full at {}x{}; starting it over", w, h);
        texture_ = Blank(w, h);
        shelf_y_ = shelf_h_ = x_ = 0;
        ++generation_;
        return;
    }
    // Twice as tall, with the rows packed so far copied to the same place: their rectangles stay valid.
    int nh = std::min(max_height_, h * 2);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * nh * 4, 255);
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    std::memcpy(px.data(), texture_->pixels().data(), texture_->pixels().size());
    texture_ = std::make_shared<render::Texture>(w, nh, std::move(px));
}

glm::ivec4 GlyphAtlas::Add(int w, int h, const std::uint8_t* alpha) {
    if (w + 2 * kPad > texture_->width() || h + 2 * kPad > max_height_)
        throw UsageError("glyph larger than the glyph atlas");
    glm::ivec2 at;
    while (!Place(w, h, at)) Grow();  // ends: an atlas that starts over has room for any glyph
    if (w > 0 && h > 0) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) px[i * 4 + 3] = alpha[i];
        texture_->Update(at.x, at.y, w, h, px.data());
    }
    return {at.x, at.y, w, h};
}

}  // namespace engine::text
