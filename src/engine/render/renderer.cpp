#include "engine/render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <unordered_map>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer_native.h"

namespace engine::render {

namespace {

// Pictures smaller than this on their longer side are uploaded whole: halving them saves little.
constexpr int kSmallestHalvedSide = 512;
// A picture is halved at most this often (an eighth of its side), however small it is drawn.
constexpr int kMostHalvings = 3;
// Frames a picture with a pixel source may go undrawn before its upload is dropped (about two seconds).
constexpr std::uint64_t kIdleFramesBeforeDrop = 120;
// Threads that read a frame's new pictures at once.
constexpr unsigned kMostReadThreads = 4;

// How often `texture` can be halved and still give every screen pixel of this batch a texel. The batch
// may be turned, so its longest side on screen is held against the picture's shortest side.
int HalvingsFor(const DrawList& list, const Batch& b, const Texture& texture) {
    if (std::max(texture.width(), texture.height()) < kSmallestHalvedSide) return 0;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    glm::vec2 pmin{kInf}, pmax{-kInf}, umin{kInf}, umax{-kInf};
    for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
        const Vertex& v = list.vertices()[list.indices()[i]];
        pmin = glm::min(pmin, v.pos);
        pmax = glm::max(pmax, v.pos);
        umin = glm::min(umin, v.uv);
        umax = glm::max(umax, v.uv);
    }
    const glm::vec2 texels = (umax - umin) * glm::vec2(texture.width(), texture.height());
    const float onScreen = std::max(pmax.x - pmin.x, pmax.y - pmin.y);
    float shortest = std::min(texels.x, texels.y);
    int halvings = 0;
    while (halvings < kMostHalvings && shortest / 2 >= onScreen) {
        shortest /= 2;
        ++halvings;
    }
    return halvings;
}

// A blended, smoothly scaled GPU texture, or null (logged) when the back end cannot make one.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) {
        log::Error("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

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
        if (n > i) std::memcpy(&tail, p + i, n - i);  // an empty list may hand over no storage at all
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
        if (n->texture) SDL_DestroyTexture(n->texture);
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

NativeTexture* Renderer::OwnUpload(const Texture& texture) const {
    auto* n = static_cast<NativeTexture*>(texture.native);
    return n && n->owner == native_->uploads && n->texture ? n : nullptr;
}

void Renderer::UploadFromSources(const DrawList& list) {
    std::unordered_map<const Texture*, int> wanted;
    for (const Batch& b : list.batches()) {
        if (!b.texture || !b.texture->source() || b.indexCount == 0) continue;
        // Uploaded whole already: nothing can be finer, so the batch's vertices need not be measured.
        if (NativeTexture* n = OwnUpload(*b.texture); n && n->halvings == 0) {
            n->lastDrawn = frame_;
            continue;
        }
        const int halvings = HalvingsFor(list, b, *b.texture);
        auto [it, fresh] = wanted.emplace(b.texture, halvings);
        if (!fresh) it->second = std::min(it->second, halvings);
    }
    struct Read {
        const Texture* texture;
        int halvings;
        DecodedImage image;
    };
    std::vector<Read> reads;
    for (const auto& [texture, halvings] : wanted) {
        if (NativeTexture* n = OwnUpload(*texture); n && n->halvings <= halvings) {
            n->lastDrawn = frame_;
            continue;
        }
        Read read{texture, halvings, {}};
        // Pixels read ahead by a loader are used once, then the source is read if they are needed again.
        if (texture->holdsPixels())
            read.image = {texture->width(), texture->height(), const_cast<Texture*>(texture)->TakePixels()};
        reads.push_back(std::move(read));
    }
    if (reads.empty()) return;
    // The sources are safe on any thread; the uploads stay on this one.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < reads.size(); i = next++) {
            Read& r = reads[i];
            if (r.image.rgba.empty()) r.image = r.texture->source()(r.halvings);
            r.image =
                DownscaleTo(std::move(r.image), r.texture->width() >> r.halvings, r.texture->height() >> r.halvings);
        }
    };
    const unsigned helpers = std::min<unsigned>(kMostReadThreads, static_cast<unsigned>(reads.size())) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (const Read& r : reads) UploadImage(*r.texture, r.image, r.halvings);
}

void Renderer::UploadImage(const Texture& texture, const DecodedImage& image, int halvings) {
    auto& t = const_cast<Texture&>(texture);
    if (t.native) {
        t.nativeDelete(t.native);
        t.native = nullptr;
    }
    SDL_Texture* tex = MakeTexture(native_->renderer, image.width, image.height);
    if (!tex) return;
    SDL_UpdateTexture(tex, nullptr, image.rgba.data(), image.width * 4);
    auto* n = new NativeTexture{tex, native_->uploads, true, halvings, frame_};
    native_->uploads->live.insert(n);
    t.native = n;
    t.nativeDelete = &DeleteNative;
    t.nativeVersion = t.version();
}

void Renderer::DropIdleUploads() {
    for (NativeTexture* n : native_->uploads->live) {
        if (n->fromSource && n->texture && frame_ - n->lastDrawn > kIdleFramesBeforeDrop) {
            SDL_DestroyTexture(n->texture);
            n->texture = nullptr;  // the texture's next draw reads its source again
        }
    }
}

void Renderer::Upload(const Texture& texture) {
    // The texture's back-end fields are ours to manage even through a const texture.
    auto& t = const_cast<Texture&>(texture);
    if (t.source()) return;  // uploaded from its source before the frame, or not at all
    auto* n = static_cast<NativeTexture*>(t.native);
    if (n && (n->owner != native_->uploads || !n->texture)) {  // uploaded by another (or a closed) renderer
        t.nativeDelete(t.native);
        t.native = nullptr;
        n = nullptr;
    }
    if (!n) {
        SDL_Texture* tex = MakeTexture(native_->renderer, t.width(), t.height());
        if (!tex) return;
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
    ++frame_;
    UploadFromSources(list);
    DropIdleUploads();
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
