#pragma once
// Pictures in memory. A texture keeps its pixels (RGBA, 8 bits each, rows top first) until the first
// draw, when the back end uploads them; headless runs never upload. A texture made from a pixel source
// (a picture file) holds no pixels at first: the back end reads the source when it first draws it, at
// the resolution it is drawn at, and keeps only the upload, so that a picture costs memory only while
// it is on screen. Sprites are rectangles of a texture with an authored size, pivot and nine-slice border.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_file.h"

namespace engine::render {

/// Reads a texture's picture again. Given 0, the whole picture (width x height); given more, it may give a
/// smaller copy where one is cheaper to read, but never smaller than the size halved that often (rounded
/// down). Called on any thread; must not throw.
using PixelSource = std::function<DecodedImage(int halvings)>;

class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    /// A texture whose pixels are read from `source` when they are first needed.
    Texture(int width, int height, PixelSource source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels; a texture with a source reads them from it first if it holds none (main thread).
    const std::vector<std::uint8_t>& pixels() const;
    /// Set when the pixels can be read again, so that the back end may drop its upload and read them later.
    const PixelSource& source() const { return source_; }
    /// Gives a texture with a source pixels read ahead (on a loader's worker), for its next upload to use
    /// in place of reading the source on the frame that first draws it. Throws UsageError on a wrong size.
    void Adopt(std::vector<std::uint8_t> rgba);
    /// The pixels held, leaving none: a texture with a source reads them again when next asked.
    std::vector<std::uint8_t> TakePixels();
    bool holdsPixels() const { return !pixels_.empty(); }
    /// Replaces a rectangle of pixels (glyph atlases grow this way); the back end uploads it again.
    void Update(int x, int y, int w, int h, const std::uint8_t* rgba);
    std::uint64_t version() const { return version_; }

    /// Back-end data (an uploaded texture), owned by the back end through the deleter.
    void* native = nullptr;
    std::uint64_t nativeVersion = 0;
    void (*nativeDelete)(void*) = nullptr;

private:
    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    PixelSource source_;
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
