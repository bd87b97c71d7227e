/*
 * Moves pictures between files and tightly packed RGBA bytes, and shrinks them in memory. Decoding
 * passes through an SDL surface, whose pixels are copied out so that the result holds none of
 * SDL's memory. Reading a size looks only at the start of the file and needs no SDL. Failures
 * found while reading or writing a file are thrown as IoError with the path in the message.
 */
#include "engine/render/image_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace engine::render {

namespace {

// The image library sets up its PNG reader on first use; pictures are decoded on several threads at
// once, so that first use happens here, once, under the guard of a static's initialisation.
void InitOnce() {
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
}

// Takes over `loaded`, which is freed once the conversion has been tried, so a caller must not
// touch it afterwards.
DecodedImage FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) throw IoError("cannot read image " + name + ": " + IMG_GetError());
    // ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names that order anywhere.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) throw IoError("cannot convert image " + name + ": " + SDL_GetError());
    DecodedImage img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than width * 4, while rgba has no
    // gaps between rows.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * s->w * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

// The && makes the caller give the image up: rgba is moved out, while width and height keep their
// values.
std::shared_ptr<Texture> DecodedImage::ToTexture() && {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

DecodedImage DecodeImageFile(const std::string& path) {
    InitOnce();
    return FromSurface(IMG_Load(path.c_str()), path);
}

ImageSize ReadPngSize(const std::string& path) {
    // The signature (8 bytes), then the IHDR chunk: length, type, width and height as big-endian words.
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 signature + 4 length + 4 type + 4 width + 4 height, which puts the type at 12, the width
    // at 16 and the height at 20.
    constexpr std::size_t kHeaderBytes = 24;
    std::array<unsigned char, kHeaderBytes> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("cannot open image " + path);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) || std::memcmp(&head[12], "IHDR", 4) != 0)
        throw IoError("not a PNG image: " + path);
    // Bytes 00 00 02 80 give 2 * 256 + 128 = 640. A word with its top bit set comes out negative
    // and is refused by the check below.
    auto word = [&](std::size_t at) {
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | head[at + 3]);
    };
    ImageSize size{word(16), word(20)};
    if (size.width <= 0 || size.height <= 0) throw IoError("a PNG image without pixels: " + path);
    return size;
}

DecodedImage Downscale(DecodedImage image, int times) {
    // Stops early once a side is down to 1, so fewer halvings than asked may happen: 5x3 becomes
    // 2x1 and stays there.
    for (; times > 0 && image.width >= 2 && image.height >= 2; --times) {
        DecodedImage half;
        half.width = image.width / 2;
        half.height = image.height / 2;
        half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
        // Measured from the full source width, odd last column included, so that `bottom` starts
        // exactly one row below `top`.
        const std::size_t row = static_cast<std::size_t>(image.width) * 4;
        for (int y = 0; y < half.height; ++y) {
            const std::uint8_t* top = &image.rgba[static_cast<std::size_t>(y) * 2 * row];
            const std::uint8_t* bottom = top + row;
            std::uint8_t* out = &half.rgba[static_cast<std::size_t>(y) * half.width * 4];
            for (int x = 0; x < half.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    // Two source pixels, 8 bytes, go into each output pixel; i + 4 is the same
                    // channel of the right-hand neighbour.
                    const std::size_t i = static_cast<std::size_t>(x) * 8 + c;
                    // The sum is an int, so four bytes cannot overflow it, and + 2 rounds to
                    // nearest: 10, 10, 11, 11 give 44 / 4 = 11.
                    out[x * 4 + c] =
                        static_cast<std::uint8_t>((top[i] + top[i + 4] + bottom[i] + bottom[i + 4] + 2) / 4);
                }
        }
        image = std::move(half);
    }
    return image;
}

DecodedImage DownscaleTo(DecodedImage image, int width, int height) {
    int times = 0;
    // 1000x600 with a target of 300x200 counts one halving, to 500x300, since 250 would fall below
    // 300.
    for (int w = image.width, h = image.height; w / 2 >= width && h / 2 >= height; w /= 2, h /= 2) ++times;
    return Downscale(std::move(image), times);
}

void WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    // The surface borrows the caller's pixels, so freeing it leaves them alone; rows must be
    // packed at width * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) throw IoError("cannot write " + path + ": " + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw IoError("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace engine::render
