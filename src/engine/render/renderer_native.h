#pragma once
// Internal to the render and window modules: the SDL state behind a Renderer. Include it only from
// .cpp files (which include SDL themselves); public headers stay free of SDL.
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine::render {

struct NativeTexture;

// Shared by a renderer and the textures it uploaded, so that a texture outliving its renderer does
// not free a GPU texture that went with the renderer.
struct UploadedTextures {
    std::unordered_set<NativeTexture*> live;
};

struct NativeTexture {
    SDL_Texture* texture = nullptr;
    std::shared_ptr<UploadedTextures> owner;
    // For a texture with a pixel source: how often its picture was halved for the upload, and the last
    // frame that drew it; the upload goes after a while unseen and comes back from the source.
    bool fromSource = false;
    int halvings = 0;
    std::uint64_t lastDrawn = 0;
};

struct Renderer::Native {
    SDL_Window* window = nullptr;  // not owned
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<UploadedTextures> uploads = std::make_shared<UploadedTextures>();
};

}  // namespace engine::render
