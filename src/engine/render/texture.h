#pragma once
// Pictures in memory. A texture keeps its pixels (RGBA, 8 bits each, rows top first) until the first
// draw, when the back end uploads them; headless runs never upload. Sprites are rectangles of a
// texture with an authored size, pivot and nine-slice border.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Replaces a rectangle of pixels (glyph atlases grow this way); the back end uploads it again.
    void Update(int x, int y, int w, int h, const std::uint8_t* rgba);
    std::uint64_t version() const { return version_; }

    /// Back-end data (an uploaded texture), owned by the back end through the deleter.
    void* native = nullptr;
    std::uint64_t nativeVersion = 0;
    void (*nativeDelete)(void*) = nullptr;

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The sprite's rectangle in the texture, in texture pixels (x, y from the top left, w, h).
    glm::vec4 region{0, 0, 0, 0};
    /// Authored size in pixels (100 authored pixels are one world unit).
    glm::vec2 size{0, 0};
    /// Nine-slice border in authored pixels: left, bottom, right, top. All 0 when not sliced.
    glm::vec4 border{0, 0, 0, 0};
    /// The point (0..1 of the size, from the bottom left) that sits on the object's position.
    glm::vec2 pivot{0.5f, 0.5f};
    std::string address;

    glm::vec2 worldSize() const { return size / 100.f; }
    bool sliced() const { return border != glm::vec4(0); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::render
