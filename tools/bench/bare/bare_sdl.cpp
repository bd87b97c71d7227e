// The floor under the game's timings: SDL doing the least it can for the same result.
//
//   bare_sdl window            opens a 720x1280 window with a GPU renderer, clears and presents one frame,
//                              prints "ready" and ends (the start-up and memory floor)
//   bare_sdl quads FILE FRAMES  draws the quads listed in FILE (written by the screens benchmark) for FRAMES
//                              frames and prints the mean and 99th-percentile frame in milliseconds
//
// Same hints and renderer flags as the game's window, so that both stand on the same driver.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs one of two measurements picked by main, both on a window and renderer made by Open. Window
// stops after a single presented frame, while Quads reads its whole list and uploads every texture
// before the timed loop, so that file reading and uploads stay out of the frame times. Results go
// to stdout and errors to stderr, and the return value of each run becomes the exit code.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct Quad {
    int texture;  // -1: plain colour
    SDL_FRect rect;
};

SDL_Renderer* Open(int width, int height, SDL_Window** window) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    // Both hints must be set early: SDL reads the driver hint when it creates the renderer and the
    // scale quality when it creates a texture. Quality "1" is linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    *window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!*window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(*window, -1, SDL_RENDERER_ACCELERATED);
    // Covers filled rectangles only; textures carry their own blend mode, set in Quads.
    if (r) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return r;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_sdl: %s: %s\n", what, SDL_GetError());
    return 1;
}

int Window() {
    SDL_Window* window = nullptr;
    SDL_Renderer* r = Open(kWidth, kHeight, &window);
    if (!r) return Fail("no renderer");
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("ready\n");
    // Into a pipe stdout is block buffered, so without the flush a waiting process would see the
    // word only at exit, after the teardown.
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int Quads(const char* file, int frames) {
    std::ifstream in(file);
    if (!in) return Fail("cannot read the quad list");
    // Used when the list has no "screen" line.
    int width = kWidth, height = kHeight;
    // Shares its ids with pixelFiles; a repeated id replaces the earlier entry in both.
    std::map<int, std::pair<int, int>> sizes;
    std::map<int, std::string> pixelFiles;
    std::vector<Quad> quads;
    // Lines of an unknown kind, blank ones included, are skipped.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "screen") {
            words >> width >> height;
        } else if (kind == "texture") {
            int id, w, h;
            std::string pixels;
            // The path is read as one word, so it cannot contain spaces.
            words >> id >> w >> h >> pixels;
            sizes[id] = {w, h};
            pixelFiles[id] = pixels;
        } else if (kind == "quad") {
            Quad q{};
            words >> q.texture >> q.rect.x >> q.rect.y >> q.rect.w >> q.rect.h;
            // List order is drawing order: later quads cover earlier ones.
            quads.push_back(q);
        }
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* r = Open(width, height, &window);
    if (!r) return Fail("no renderer");
    std::map<int, SDL_Texture*> textures;
    for (const auto& [id, size] : sizes) {
        // Four bytes per pixel, so 720x1280 takes 3,686,400. The cast comes first so that the
        // product is computed in size_t, not int.
        std::vector<char> rgba(static_cast<std::size_t>(size.first) * size.second * 4);
        std::ifstream(pixelFiles[id], std::ios::binary).read(rgba.data(), static_cast<std::streamsize>(rgba.size()));
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.first, size.second);
        if (!t) return Fail("no texture");
        SDL_UpdateTexture(t, nullptr, rgba.data(), size.first * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures[id] = t;
    }
    std::vector<double> ms;
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        // Needed every frame: a plain quad leaves the draw colour white, and the next clear would
        // use it.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            if (q.texture < 0) {
                SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
                SDL_RenderFillRectF(r, &q.rect);
            } else {
                SDL_RenderCopyF(r, textures[q.texture], nullptr, &q.rect);
            }
        }
        SDL_RenderPresent(r);
        // The time spans clear, all quads and present, including any wait inside present.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double mean = 0;
    for (double m : ms) mean += m;
    // With no frames the divisor is 1, giving a mean of 0 instead of a division by zero.
    mean /= static_cast<double>(std::max<std::size_t>(1, ms.size()));
    std::sort(ms.begin(), ms.end());
    // Needs the sorted list. For 200 frames the index is 198, the second slowest; for 100 it is
    // 99, the slowest.
    const double p99 = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("{\"quads\": %zu, \"textures\": %zu, \"mean_ms\": %.4f, \"p99_ms\": %.4f}\n", quads.size(),
                textures.size(), mean, p99);
    // Textures go before the renderer, because destroying the renderer frees its textures too.
    for (auto& [id, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "window") == 0) return Window();
    // A FRAMES that is not a number becomes 0, and the report then shows zero times.
    if (argc >= 4 && std::strcmp(argv[1], "quads") == 0) return Quads(argv[2], std::atoi(argv[3]));
    std::fprintf(stderr, "usage: bare_sdl window | bare_sdl quads FILE FRAMES\n");
    // Wrong usage exits with 2, apart from the 1 that Fail returns.
    return 2;
}
