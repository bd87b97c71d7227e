#include "app/session.h"

#include <chrono>
#include <cstdlib>

#include "engine/content/templates.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/engine_components.h"
#include "engine/runtime/runtime.h"

#ifndef FINDLING_CONTENT_DIR
#define FINDLING_CONTENT_DIR "content"
#endif
#ifndef FINDLING_BAKED_DIR
#define FINDLING_BAKED_DIR "baked"
#endif

namespace app {

namespace {
// The screen shown first until the game's own start-up takes over: every widget of the engine.
constexpr const char* kFirstScreen = "fixture/gallery";
}  // namespace

Paths FindContent(const std::filesystem::path& executable) {
    std::error_code ec;
    auto installed =
        std::filesystem::weakly_canonical(executable, ec).parent_path().parent_path() / "share" / "findling";
    if (std::filesystem::exists(installed / "content", ec) && std::filesystem::exists(installed / "baked", ec))
        return {installed / "content", installed / "baked", DefaultDataFolder()};
    return {FINDLING_CONTENT_DIR, FINDLING_BAKED_DIR, DefaultDataFolder()};
}

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "findling";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "findling";
    return std::filesystem::temp_directory_path() / "findling";
}

Session::Session(SessionOptions options) : options_(std::move(options)) {
    std::uint64_t seed = options_.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    runtime_ = std::make_unique<engine::Runtime>(
        engine::Runtime::Options{.seed = seed, .screen = options_.screen, .pixelDensity = options_.pixelDensity});
    engine::Runtime& rt = *runtime_;
    if (options_.now) rt.calendar().Set(*options_.now, 0);
    engine::RegisterEngineComponents(rt.types());
    rt.Slot<engine::render::SpriteSources>().Set(
        std::make_shared<engine::render::SpriteLibrary>((options_.paths.baked / "art").string()));
    templates_ = std::make_unique<engine::content::TemplateLibrary>(options_.paths.content, rt.types(), &rt);
}

Session::~Session() {
    // The tree goes before the template library that built it.
    runtime_.reset();
}

void Session::Start() {
    templates_->InstantiateUnder(kFirstScreen, runtime_->root());
}

}  // namespace app
