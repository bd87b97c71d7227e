#include "engine/render/image_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace engine::render {

namespace {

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
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * s->w * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

std::shared_ptr<Texture> DecodedImage::ToTexture() && {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

DecodedImage DecodeImageFile(const std::string& path) {
    return FromSurface(IMG_Load(path.c_str()), path);
}

DecodedImage DecodeImageMemory(const void* data, std::size_t size, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, name);
}

void WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) throw IoError("cannot write " + path + ": " + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw IoError("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace engine::render
