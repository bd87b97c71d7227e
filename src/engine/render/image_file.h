#pragma once
// Decoding picture files into RGBA pixels, apart from making textures, so that a loader can decode on
// a worker thread and make the Texture on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes a pixel

    /// Moves the pixels into a new texture.
    std::shared_ptr<Texture> ToTexture() &&;
};

/// Decodes a PNG (or another format the image library reads). Safe on any thread; throws IoError
/// naming the file when it cannot be read.
DecodedImage DecodeImageFile(const std::string& path);

/// The width and height of a PNG file from its header, without decoding it. Throws IoError when the file
/// cannot be read or is not a PNG.
struct ImageSize {
    int width = 0;
    int height = 0;
};
ImageSize ReadPngSize(const std::string& path);

/// Halves a picture `times` times, averaging each 2x2 block (an odd last row or column is dropped).
DecodedImage Downscale(DecodedImage image, int times);
/// Halves a picture while it stays at least `width` x `height`.
DecodedImage DownscaleTo(DecodedImage image, int width, int height);

/// Writes RGBA pixels as a PNG file; throws IoError.
void WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace engine::render
