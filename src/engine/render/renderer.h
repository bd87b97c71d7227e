#pragma once
// Draws a DrawList on the window's screen with the system's GPU renderer. Textures are uploaded the
// first time a list uses them and again when their version changes. A texture with a pixel source is read
// from it (on worker threads, all of a frame's at once) at the fewest halvings that still give each screen
// pixel a texel, read again finer when it is drawn larger, and its upload is dropped once it has not been
// drawn for a while. A picture identical to the last
// one presented (same geometry, textures, versions and clear colour) is not drawn again, and nothing is
// drawn while the window is minimised. Main thread only; made by a Window and valid while it is open.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine::render {

struct DecodedImage;
struct NativeTexture;

class Renderer {
public:
    struct Native;  // the back end's own state (see renderer.cpp)
    explicit Renderer(std::unique_ptr<Native> native);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Size of the drawable area in pixels (the screen the draw list is in).
    glm::ivec2 outputSize() const;

    /// Clears to `clear`, draws the list and presents it. Returns false when it skipped: the picture is
    /// unchanged since the last present, or the window is minimised.
    bool Present(const DrawList& list, glm::vec4 clear);
    /// Makes the next Present draw even if unchanged (after the window was exposed or resized).
    void Invalidate() { last_hash_ = 0; }

    /// Draws the last presented list again and writes the picture as a PNG. Throws IoError.
    void Screenshot(const std::string& path);
    /// The last presented picture's pixels (RGBA, rows top first), read back from the GPU.
    std::vector<std::uint8_t> ReadPixels();

    /// How many times Present actually drew (for tools and tests).
    std::uint64_t presentCount() const { return presents_; }

    /// A cheap hash of everything that affects the picture.
    static std::uint64_t HashOf(const DrawList& list, glm::vec4 clear, glm::ivec2 output);

private:
    void Render(const DrawList& list, glm::vec4 clear);
    void Upload(const Texture& texture);
    /// Uploads every texture with a pixel source that the list draws finer than it is uploaded.
    void UploadFromSources(const DrawList& list);
    void UploadImage(const Texture& texture, const DecodedImage& image, int halvings);
    /// Drops the uploads of textures with a pixel source that have not been drawn for a while.
    void DropIdleUploads();
    NativeTexture* OwnUpload(const Texture& texture) const;

    std::unique_ptr<Native> native_;
    std::uint64_t last_hash_ = 0;
    std::uint64_t presents_ = 0;
    std::uint64_t frame_ = 0;  // lists rendered
    // The last presented list, for screenshots.
    DrawList last_list_;
    glm::vec4 last_clear_{0, 0, 0, 1};
};

}  // namespace engine::render
