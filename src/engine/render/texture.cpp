#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"

namespace engine::render {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width) * height * 4)
        throw UsageError("texture pixels do not match its size");
}

Texture::~Texture() {
    if (native && nativeDelete) nativeDelete(native);
}

void Texture::Update(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) throw UsageError("texture update outside the texture");
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * width_ + x) * 4],
                    rgba + static_cast<std::size_t>(row) * w * 4, static_cast<std::size_t>(w) * 4);
    ++version_;
}

}  // namespace engine::render
