#include "engine/render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer_native.h"

namespace engine::render {

namespace {

void DeleteNative(void* p) {
    auto* n = static_cast<NativeTexture*>(p);
    if (n->owner) {
        if (n->texture) SDL_DestroyTexture(n->texture);
        n->owner->live.erase(n);
    }
    delete n;
}

// A fast word-at-a-time mix; good enough to tell one frame's picture from the next.
struct Hasher {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    void Word(std::uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            Word(w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p + i, n - i);
        Word(tail ^ n);
    }
    void Float(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        Word(u);
    }
};

}  // namespace

Renderer::Renderer(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Renderer::~Renderer() {
    // GPU textures go with the SDL renderer; tell their Textures so that they do not free them again.
    for (NativeTexture* n : native_->uploads->live) {
        SDL_DestroyTexture(n->texture);
        n->texture = nullptr;
        n->owner.reset();
    }
    native_->uploads->live.clear();
    if (native_->renderer) SDL_DestroyRenderer(native_->renderer);
}

glm::ivec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(native_->renderer, &w, &h);
    return {w, h};
}

std::uint64_t Renderer::HashOf(const DrawList& list, glm::vec4 clear, glm::ivec2 output) {
    Hasher h;
    h.Bytes(list.vertices().data(), list.vertices().size() * sizeof(Vertex));
    h.Bytes(list.indices().data(), list.indices().size() * sizeof(std::uint32_t));
    for (const Batch& b : list.batches()) {
        h.Word(reinterpret_cast<std::uintptr_t>(b.texture));
        h.Word(b.texture ? b.texture->version() : 0);
        h.Word((std::uint64_t{b.firstIndex} << 32) | b.indexCount);
        if (b.clip) {
            h.Float(b.clip->x);
            h.Float(b.clip->y);
            h.Float(b.clip->w);
            h.Float(b.clip->h);
        } else {
            h.Word(1);
        }
    }
    for (int i = 0; i < 4; ++i) h.Float(clear[i]);
    h.Word((static_cast<std::uint64_t>(output.x) << 32) | static_cast<std::uint32_t>(output.y));
    return h.h | 1;  // never 0, which stands for "nothing presented"
}

void Renderer::Upload(const Texture& texture) {
    // The texture's back-end fields are ours to manage even through a const texture.
    auto& t = const_cast<Texture&>(texture);
    auto* n = static_cast<NativeTexture*>(t.native);
    if (n && (n->owner != native_->uploads || !n->texture)) {  // uploaded by another (or a closed) renderer
        t.nativeDelete(t.native);
        t.native = nullptr;
        n = nullptr;
    }
    if (!n) {
        SDL_Texture* tex = SDL_CreateTexture(native_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             t.width(), t.height());
        if (!tex) {
            log::Error("cannot make a {}x{} texture: {}", t.width(), t.height(), SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        n = new NativeTexture{tex, native_->uploads};
        native_->uploads->live.insert(n);
        t.native = n;
        t.nativeDelete = &DeleteNative;
        t.nativeVersion = 0;
    }
    if (t.nativeVersion != t.version()) {
        SDL_UpdateTexture(n->texture, nullptr, t.pixels().data(), t.width() * 4);
        t.nativeVersion = t.version();
    }
}

void Renderer::Render(const DrawList& list, glm::vec4 clear) {
    SDL_Renderer* r = native_->renderer;
    glm::u8vec4 c = ColorBytes(clear);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    const auto& v = list.vertices();
    if (v.empty()) return;
    const int count = static_cast<int>(v.size());
    const int stride = static_cast<int>(sizeof(Vertex));
    for (const Batch& b : list.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clip) {
            if (b.clip->empty()) continue;
            int x0 = static_cast<int>(std::floor(b.clip->x)), y0 = static_cast<int>(std::floor(b.clip->y));
            int x1 = static_cast<int>(std::ceil(b.clip->x + b.clip->w));
            int y1 = static_cast<int>(std::ceil(b.clip->y + b.clip->h));
            SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(r, &rect);
        } else {
            SDL_RenderSetClipRect(r, nullptr);
        }
        SDL_Texture* tex = nullptr;
        if (b.texture) {
            Upload(*b.texture);
            if (auto* n = static_cast<NativeTexture*>(b.texture->native)) tex = n->texture;
        }
        if (SDL_RenderGeometryRaw(r, tex, &v[0].pos.x, stride, reinterpret_cast<const SDL_Color*>(&v[0].color), stride,
                                  &v[0].uv.x, stride, count, list.indices().data() + b.firstIndex,
                                  static_cast<int>(b.indexCount), 4) != 0)
            log::Error("drawing a batch failed: {}", SDL_GetError());
    }
    SDL_RenderSetClipRect(r, nullptr);
}

bool Renderer::Present(const DrawList& list, glm::vec4 clear) {
    if (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED) return false;
    std::uint64_t hash = HashOf(list, clear, outputSize());
    if (hash == last_hash_) return false;
    Render(list, clear);
    SDL_RenderPresent(native_->renderer);
    last_hash_ = hash;
    last_list_ = list;
    last_clear_ = clear;
    ++presents_;
    return true;
}

std::vector<std::uint8_t> Renderer::ReadPixels() {
    // After a present the back buffer's content is undefined, so draw the picture again first.
    Render(last_list_, last_clear_);
    glm::ivec2 size = outputSize();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size.x) * size.y * 4);
    if (SDL_RenderReadPixels(native_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), size.x * 4) != 0)
        throw IoError(std::string("cannot read the screen back: ") + SDL_GetError());
    return px;
}

void Renderer::Screenshot(const std::string& path) {
    glm::ivec2 size = outputSize();
    auto px = ReadPixels();
    WritePng(path, size.x, size.y, px.data());
}

}  // namespace engine::render
