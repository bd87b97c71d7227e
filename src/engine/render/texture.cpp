/*
 * Holds a texture's pixels, or fetches them from its source on demand. For a texture with a
 * source, an empty pixels_ means they must be read: TakePixels brings that state back, and Adopt
 * fills it ahead of time. The pixel constructor, pixels and Adopt check for width x height x 4
 * bytes, which Update relies on when it copies rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/error.h"

namespace engine::render {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // Tests pixels_ because rgba has already been moved from; a 2 by 3 texture needs 24 bytes.
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width) * height * 4)
        throw UsageError("texture pixels do not match its size");
}

Texture::Texture(int width, int height, PixelSource source)
    : width_(width), height_(height), source_(std::move(source)) {
    if (width <= 0 || height <= 0 || !source_) throw UsageError("a texture needs a size and a pixel source");
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (pixels_.empty() && source_) {
        DecodedImage whole = source_(0);
        if (whole.width != width_ || whole.height != height_ ||
            whole.rgba.size() != static_cast<std::size_t>(width_) * height_ * 4)
            throw UsageError("a texture's pixel source does not match its size");
        pixels_ = std::move(whole.rgba);
    }
    return pixels_;
}

void Texture::Adopt(std::vector<std::uint8_t> rgba) {
    if (!source_ || rgba.size() != static_cast<std::size_t>(width_) * height_ * 4)
        throw UsageError("pixels read ahead fit only a texture with a source and their size");
    pixels_ = std::move(rgba);
}

std::vector<std::uint8_t> Texture::TakePixels() {
    // Without a source the pixels could not be read back.
    if (!source_) throw UsageError("only a texture with a pixel source can give its pixels away");
    return std::exchange(pixels_, {});
}

Texture::~Texture() {
    if (native && nativeDelete) nativeDelete(native);
}

void Texture::Update(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) throw UsageError("texture update outside the texture");
    // Loads the pixels first if they are not held, since the copy below writes into pixels_
    // directly.
    pixels();
    // In a texture 4 wide, a rectangle at x 2, y 1 starts at byte (4 + 2) * 4 = 24.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * width_ + x) * 4],
                    rgba + static_cast<std::size_t>(row) * w * 4, static_cast<std::size_t>(w) * 4);
    ++version_;
}

}  // namespace engine::render
