// Frames on each mode's busiest screen, drawn in an offscreen window, and the live counts across many
// scene changes. Prints one line of JSON per figure; tools/bench/report.py reads them, compares them with
// the bare SDL floor and prints the budgets.
//
//   bench_screens [--quads DIR] [--frames N] [--changes N] [--mode NAME]
//
// Under valgrind --tool=callgrind --instr-atstart=no only the frames up to the draw list are counted,
// which gives repeatable instruction counts on a busy machine (--mode picks one screen to keep it short).
// --quads writes each screen's draw list as plain quads (DIR/<mode>.quads, with the textures' pixels
// beside it) for bare_sdl to draw the same work through SDL's renderer alone.
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/inter_ad_panel_script.h"
#include "ads/interstitial_timers.h"
#include "app/session.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/json/value.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_drawer.h"
#include "engine/runtime/runtime.h"
#include "engine/window/window.h"
#include "framework/messages/event_message.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"
#include "modes/timed/target_finding_game_root_script.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kScreen{720, 1280};
/// Frames given to a new screen before it is looked at: its show animations have ended by then.
constexpr double kSettleSeconds = 2;
/// Frames given to a scene change before the next: instantiated, announced and a little played.
constexpr int kChangeFrames = 20;
/// The most frames any wait for the game may take before the benchmark gives up on it.
constexpr int kPatienceFrames = 600;
constexpr const char* kFirstHome = "Main_普通寻物";

int FramesOf(double seconds) {
    return static_cast<int>(seconds / engine::driver::Driver::kFrame);
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    double mean = 0, p99 = 0;
};

Figures Summarise(std::vector<double> ms) {
    Figures f;
    if (ms.empty()) return f;
    for (double m : ms) f.mean += m;
    f.mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    return f;
}

/// The level scenes a mode's list names, in list order.
std::vector<std::string> LevelScenes(const std::string& list) {
    std::vector<std::string> scenes;
    std::ifstream in(std::string(FINDLING_SOURCE_DIR) + "/content/levels/" + list + "/list.yaml");
    const std::string key = "levelSceneName:";
    for (std::string line; std::getline(in, line);) {
        auto at = line.find(key);
        if (at == std::string::npos) continue;
        std::string name = line.substr(at + key.size());
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(" \r") + 1);
        scenes.push_back(name);
    }
    return scenes;
}

class Game {
public:
    explicit Game(const std::filesystem::path& folder)
        : window_({.title = "bench", .size = kScreen, .headless = true, .vsync = false}) {
        app::SessionOptions o;
        o.paths = {FINDLING_SOURCE_DIR "/content", FINDLING_BAKED_DIR, folder};
        o.language = "zh";
        o.seed = 7;
        o.silent = true;
        o.screen = window_.pixelSize();
        session_ = std::make_unique<app::Session>(std::move(o));
        driver_ = std::make_unique<engine::driver::Driver>(session_->runtime());
        rt().broker()
            .Receive<framework::EventMessage>()
            .Where([](const framework::EventMessage& m) { return m.type == framework::EventType::SceneInstantiated; })
            .Subscribe(
                rt().lifetime(), [this] { ++instantiated_; }, "bench scene count");
        session_->Start();
        Require(Until([&] { return driver_->Find("UiRoot/Home") != nullptr; }), "the first home");
        driver_->Wait(kSettleSeconds);
        if (driver_->Find("StartPanel/window/btnAgree")) {
            driver_->TapObject("StartPanel/window/btnAgree");
            driver_->Wait(kSettleSeconds);
        }
    }
    ~Game() {
        driver_.reset();
        session_.reset();
    }

    engine::Runtime& rt() { return session_->runtime(); }
    engine::driver::Driver& driver() { return *driver_; }

    bool Until(const std::function<bool()>& done, int patienceFrames = kPatienceFrames) {
        for (int i = 0; i < patienceFrames && !done(); ++i) {
            driver_->Frames(1);
            std::this_thread::yield();
        }
        return done();
    }
    static void Require(bool ok, const std::string& what) {
        if (!ok) throw std::runtime_error("the game never reached " + what);
    }

    /// Stands idle until the idle interstitial has come and gone once.
    void IdleThroughInterstitial() {
        Require(Until([&] { return PlayingInterstitial(); }, FramesOf(ads::InterstitialTimers::kIdleSeconds + 5)),
                "the idle interstitial");
        EndOfInterstitial();
    }

    /// Plays on until no interstitial is in progress: its countdown and the host's card come and go.
    void EndOfInterstitial() {
        const double most = ads::InterAdPanelScript::kCountSeconds + host::DesktopHost::kInterstitialSeconds + 5;
        Require(Until([&] { return !PlayingInterstitial(); }, FramesOf(most)), "the interstitial's end");
    }

    bool PlayingInterstitial() { return ads::InterAdPlayback::Of(rt()).isPlayingAd; }

    /// Enters a scene as a level cell does (a level) or as a tab does (a home), and waits until it is placed.
    void Enter(const std::string& scene) {
        const int before = instantiated_;
        if (auto title = data::FindTitleOfScene(rt(), scene))
            title->EnterLevel();
        else
            framework::SceneManagementSystem::EnterScene(rt(), scene);
        Require(Until([&] { return instantiated_ > before && session_->sceneName() == scene; }), scene);
    }

    /// The timed board, reached the way a player does: the entrance, the offered start and its video.
    void EnterTimedBoard() {
        Enter("Main_大找茬");
        Require(Until([&] { return driver_->Find("TimedEntrance/panel/btnStart") != nullptr; }), "the timed entrance");
        driver_->Wait(1);
        driver_->TapObject("TimedEntrance/panel/btnStart");
        driver_->Wait(1);
        if (driver_->Find("MessagePanel/window/buttons/btnOK")) driver_->TapObject("MessagePanel/window/buttons/btnOK");
        driver_->Wait(host::DesktopHost::kRewardSeconds + 1);
        Require(Until([&] {
                    auto& round = modes::TargetFindingGameRootScript::Of(rt()).instance;
                    return round && round->playing();
                }),
                "a timed round");
    }

    /// One frame: the runtime's step and its draw list (`list` ms), then, when `draw`, presenting it (`full`).
    void Frame(bool draw, double* list, double* full) {
        const auto start = Clock::now();
        rt().Step(engine::driver::Driver::kFrame);
        auto clear = drawer_.Draw(rt().root(), rt().screen(), list_, rt().time().frame);
        const auto listed = Clock::now();
        if (draw) {
            // Every frame is drawn, as the busiest screens change every frame; an unchanged picture would
            // otherwise be skipped and measure nothing.
            window_.renderer().Invalidate();
            window_.renderer().Present(list_, clear.value_or(glm::vec4(0, 0, 0, 1)));
        }
        if (list) *list = Ms(listed - start);
        if (full) *full = Ms(Clock::now() - start);
    }

    std::size_t Quads() const { return list_.indices().size() / 6; }
    const engine::render::DrawList& list() const { return list_; }

private:
    engine::window::Window window_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<engine::driver::Driver> driver_;
    engine::render::SceneDrawer drawer_;
    engine::render::DrawList list_;
    int instantiated_ = 0;
};

/// Writes the list as quads (each two triangles' bounding box) with the pixels of every texture it uses.
void WriteQuads(const engine::render::DrawList& list, const std::filesystem::path& dir, const std::string& name) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (name + ".quads"));
    out << "screen " << kScreen.x << ' ' << kScreen.y << '\n';
    std::map<const engine::render::Texture*, int> ids;
    for (const auto& b : list.batches()) {
        if (!b.texture || ids.count(b.texture)) continue;
        const int id = static_cast<int>(ids.size());
        ids[b.texture] = id;
        const auto pixels = dir / (name + "." + std::to_string(id) + ".rgba");
        // A picture read from its file is read again here rather than kept, so that writing the quads
        // does not add every picture to the memory this tool measures.
        const std::vector<std::uint8_t> rgba = b.texture->source() ? b.texture->source()(0).rgba : b.texture->pixels();
        std::ofstream(pixels, std::ios::binary)
            .write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
        out << "texture " << id << ' ' << b.texture->width() << ' ' << b.texture->height() << ' ' << pixels.string()
            << '\n';
    }
    const auto& v = list.vertices();
    const auto& ix = list.indices();
    for (const auto& b : list.batches()) {
        const int id = b.texture ? ids[b.texture] : -1;
        for (std::uint32_t i = b.firstIndex; i + 6 <= b.firstIndex + b.indexCount; i += 6) {
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (std::uint32_t k = 0; k < 6; ++k) {
                lo = glm::min(lo, v[ix[i + k]].pos);
                hi = glm::max(hi, v[ix[i + k]].pos);
            }
            out << "quad " << id << ' ' << lo.x << ' ' << lo.y << ' ' << hi.x - lo.x << ' ' << hi.y - lo.y << '\n';
        }
    }
}

struct Mode {
    const char* name;
    const char* list;  // the level list's folder; null: the timed board
};

void MeasureScreens(Game& game, int frames, const std::string& quadDir, const std::string& only) {
    const Mode modes[] = {{"hidden_objects", "finding"},
                          {"big_map", "bs_finding"},
                          {"spot_the_difference", "diff"},
                          {"puzzle", "puzzle"},
                          {"timed_board", nullptr}};
    for (const Mode& mode : modes) {
        if (!only.empty() && only != mode.name) continue;
        std::string busiest;
        try {
            if (mode.list) {
                // The busiest screen of a mode: its level whose settled picture draws the most quads.
                std::size_t most = 0;
                for (const std::string& scene : LevelScenes(mode.list)) {
                    try {
                        game.Enter(scene);
                    } catch (const std::exception&) {
                        // A level a cell does not open straight away (one behind a video): not a candidate.
                        game.Enter(kFirstHome);
                        continue;
                    }
                    game.driver().Wait(kSettleSeconds);
                    game.Frame(false, nullptr, nullptr);
                    if (game.Quads() > most) most = game.Quads(), busiest = scene;
                }
                game.Enter(kFirstHome);  // the last candidate may be the busiest: enter it afresh
                game.Enter(busiest);
            } else {
                game.EnterTimedBoard();
                busiest = "Game_大找茬";
            }
            game.driver().Wait(kSettleSeconds);
        } catch (const std::exception& e) {
            std::printf("{\"figure\": \"screen\", \"mode\": \"%s\", \"error\": \"%s\"}\n", mode.name, e.what());
            std::fflush(stdout);
            continue;
        }
        for (int i = 0; i < 30; ++i) game.Frame(true, nullptr, nullptr);  // textures uploaded, glyphs made
        std::vector<double> listMs, fullMs;
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < frames; ++i) {
            double l;
            game.Frame(false, &l, nullptr);
            listMs.push_back(l);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        for (int i = 0; i < frames; ++i) {
            double f;
            game.Frame(true, nullptr, &f);
            fullMs.push_back(f);
        }
        const Figures list = Summarise(listMs), full = Summarise(fullMs);
        if (!quadDir.empty()) WriteQuads(game.list(), quadDir, mode.name);
        std::printf(
            "{\"figure\": \"screen\", \"mode\": \"%s\", \"scene\": \"%s\", \"quads\": %zu, \"list_mean_ms\": %.4f, "
            "\"list_p99_ms\": %.4f, \"drawn_mean_ms\": %.4f, \"drawn_p99_ms\": %.4f}\n",
            mode.name, busiest.c_str(), game.Quads(), list.mean, list.p99, full.mean, full.p99);
        std::fflush(stdout);
    }
}

/// A round of scene changes through every mode's home and a level of each.
void SceneChanges(Game& game, int changes) {
    const std::vector<std::string> round = {"Main_大场景寻物", "Main_集市",     "Main_找不同", "Main_找不同_厨房",
                                            "Main_解谜",       "Main_花园早晨", "Main_大找茬", kFirstHome,
                                            "Main_厨房",       kFirstHome};
    auto counts = [&] {
        game.driver().Frames(kChangeFrames);
        game.EndOfInterstitial();  // its countdown and the host's card are not counted as kept
        return game.driver().Stats();
    };
    engine::json::Value first, last;
    int done = 0;
    try {
        while (done < changes) {
            for (const std::string& scene : round) {
                game.Enter(scene);
                game.driver().Frames(kChangeFrames);
                ++done;
            }
            if (done == static_cast<int>(round.size())) {
                // The interstitial panel makes its show and hide tweens the first time it shows and keeps
                // them for the run: the idle interstitial comes once before the first counts, so that
                // what every run makes once is not read as growth.
                game.IdleThroughInterstitial();
                first = counts();
            }
        }
        last = counts();
    } catch (const std::exception& e) {
        std::printf("{\"figure\": \"scene_changes\", \"error\": \"%s\"}\n", e.what());
        return;
    }
    std::printf("{\"figure\": \"scene_changes\", \"changes\": %d, \"after_first_round\": %s, \"after_last\": %s}\n",
                done, engine::json::Dump(first).c_str(), engine::json::Dump(last).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Frames on the busiest screens, and live counts across scene changes."};
    std::string quadDir;
    std::string only;
    int frames = 600, changes = 200;
    cli.add_option("--quads", quadDir, "write each screen's draw list as quads into this folder");
    cli.add_option("--frames", frames, "frames measured on each screen")->capture_default_str();
    cli.add_option("--changes", changes, "scene changes made (0: none)")->capture_default_str();
    cli.add_option("--mode", only, "measure only this mode's screen (hidden_objects, big_map, ...)");
    CLI11_PARSE(cli, argc, argv);

    engine::log::SetQuiet(true);
    const auto folder =
        std::filesystem::temp_directory_path() / ("findling-screens-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int status = 0;
    try {
        Game game(folder);
        if (frames > 0) MeasureScreens(game, frames, quadDir, only);
        if (changes > 0) SceneChanges(game, changes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_screens: %s\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
