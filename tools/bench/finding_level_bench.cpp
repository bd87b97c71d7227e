// Entering a hidden-object level the way a level cell does, from the home screen, up to the built level:
// the picture placed by its controller and every item's cell in the strip. Counters: the whole road
// (enter_ms) and the longest single frame on it (worst_frame_ms), both on the main thread, for the first
// entry of the run and the worst of the later ones.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/session.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_management_system.h"
#include "modes/finding/finding_game_root_script.h"
#include "modes/finding/finding_item_strip.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Where each entry starts from (the big maps have no home of their own yet).
constexpr const char* kHome = "Main_普通寻物";

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Game {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("findling-level-bench-" + std::to_string(::getpid()));
    std::unique_ptr<app::Session> session;
    std::unique_ptr<engine::driver::Driver> driver;

    Game() {
        engine::log::SetQuiet(true);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app::SessionOptions o;
        o.paths = {FINDLING_SOURCE_DIR "/content", FINDLING_BAKED_DIR, folder};
        o.language = "zh";
        o.seed = 7;
        o.silent = true;
        session = std::make_unique<app::Session>(std::move(o));
        driver = std::make_unique<engine::driver::Driver>(session->runtime());
        session->Start();
        Until([&] { return driver->Find("UiRoot/Home") != nullptr; });
    }
    ~Game() {
        driver.reset();
        session.reset();
        std::filesystem::remove_all(folder);
    }

    /// Frames until done() (loads finish on worker threads meanwhile); the longest frame's milliseconds.
    template <class Done>
    double Until(Done done) {
        double worst = 0;
        for (int i = 0; i < 2000 && !done(); ++i) {
            const auto t = Clock::now();
            driver->Frames(1);
            worst = std::max(worst, Ms(Clock::now() - t));
            std::this_thread::yield();
        }
        return worst;
    }

    template <class Root, class Strip>
    bool Built(const char* root, const char* strip, const std::string& level) {
        engine::Object* r = driver->Find(root);
        engine::Object* s = driver->Find(strip);
        auto* controller = r ? r->Get<Root>() : nullptr;
        auto* cells = s ? s->Get<Strip>() : nullptr;
        return controller && controller->levelObject() && controller->currentGame &&
               controller->currentGame->name == level && cells &&
               cells->cellScripts().size() == controller->itemDic().size();
    }
};

template <class Root, class Strip>
void EnterLevel(benchmark::State& state, const char* scene, const char* root, const char* strip) {
    Game game;
    auto title = data::FindTitleOfScene(game.session->runtime(), scene);
    if (!title) {
        state.SkipWithError("no such level");
        return;
    }
    const std::string level = title->levelDataName();
    double worstFrame = 0, worstEnter = 0, firstFrame = -1, firstEnter = -1;
    for (auto _ : state) {
        const auto t = Clock::now();
        title->EnterLevel();
        const double frame = game.Until([&] { return game.Built<Root, Strip>(root, strip, level); });
        const double enter = Ms(Clock::now() - t);
        state.SetIterationTime(enter / 1000);
        // The first entry also reads the level's files; later ones find them parsed.
        if (firstEnter < 0) {
            firstEnter = enter;
            firstFrame = frame;
        } else {
            worstFrame = std::max(worstFrame, frame);
            worstEnter = std::max(worstEnter, enter);
        }
        state.PauseTiming();
        framework::SceneManagementSystem::EnterScene(game.session->runtime(), kHome);
        game.Until([&] { return game.driver->Find("UiRoot/Home") != nullptr && !game.driver->Find(root); });
        game.driver->Frames(30);
        state.ResumeTiming();
    }
    state.counters["first_enter_ms"] = firstEnter;
    state.counters["first_worst_frame_ms"] = firstFrame;
    state.counters["worst_enter_ms"] = worstEnter;
    state.counters["worst_frame_ms"] = worstFrame;
}

void BM_EnterKitchen(benchmark::State& state) {
    EnterLevel<modes::FindingGameRootScript, modes::FindingGameItemScrollViewInitScript>(
        state, "Main_厨房", "FindingGameLevel", "FindingGame_FindingItemScrollView");
}
void BM_EnterBigMap(benchmark::State& state, const char* scene) {
    EnterLevel<modes::BSFindingGameRootScript, modes::BSFindingGameItemScrollViewInitScript>(
        state, scene, "BSFindingGameLevel", "BSFindingGame_FindingItemScrollView");
}
BENCHMARK(BM_EnterKitchen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
// Every big map: each loads its own backdrops, and the budget holds for each.
struct BigMap {
    const char* name;
    const char* scene;
};
constexpr BigMap kBigMaps[] = {{"Market", "Main_集市"},
                               {"Fairground", "Main_游乐园"},
                               {"WinterVillage", "Main_雪后小镇"},
                               {"Farm", "Main_阳光农场"}};
[[maybe_unused]] const bool kBigMapsRegistered = [] {
    for (const BigMap& map : kBigMaps)
        benchmark::RegisterBenchmark((std::string("BM_EnterBigMap/") + map.name).c_str(), BM_EnterBigMap, map.scene)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(8);
    return true;
}();

}  // namespace
