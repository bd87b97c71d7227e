// The whole game with no window, on a stepped clock, driven over standard input: one command a line,
// one line of JSON in answer. See docs/playtest.md.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/session.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "data/save/save_handler.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/json/value.h"
#include "engine/render/scene_drawer.h"
#include "engine/runtime/runtime.h"
#include "engine/window/window.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"

namespace {

using engine::json::Value;

// Holds a command's own fields apart from the common ones, which Reply puts in front of them.
struct Answer {
    engine::json::Object fields;
    void Set(const char* key, Value v) { fields.Set(key, std::move(v)); }
};

// Owns one game session and turns command lines into driver calls and replies. Time passes through
// commands that step frames, such as wait and frames, so the caller decides how much of it lies
// between two inputs.
class Playtest {
public:
    Playtest(app::SessionOptions options) : options_(std::move(options)) {
        session_ = std::make_unique<app::Session>(options_);
        driver_ = std::make_unique<engine::driver::Driver>(session_->runtime());
        session_->Start();
    }

    // Runs one command line; false once the game has ended.
    bool Run(const std::string& line) {
        // A blank line gets no reply. An exception becomes a refused field and the session goes
        // on, so a mistyped command does not end the run.
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command.empty()) return true;
        Answer a;
        try {
            // Only quit gives false, and it has sent its reply by then.
            if (!Dispatch(command, in, a)) return false;
        } catch (const std::exception& e) {
            // Drops fields set before the throw, so a refusal does not carry half an answer.
            a = {};
            a.Set("refused", Value(std::string(e.what())));
        }
        Reply(a);
        return true;
    }

    // The driver was built on the session's runtime, so it goes first.
    void Finish() {
        driver_.reset();
        session_.reset();
    }

private:
    bool Dispatch(const std::string& command, std::istringstream& in, Answer& a) {
        auto& d = *driver_;
        // Reads the next argument or refuses by its name: "tap 5" is answered with "tap needs Y".
        auto number = [&](const char* what) {
            double v;
            if (!(in >> v)) throw std::invalid_argument(command + " needs " + what);
            return v;
        };
        // One number after the other: the order of a call's arguments is not fixed.
        auto point = [&] {
            double x = number("X");
            return glm::vec2(x, number("Y"));
        };
        // Once the game has exited, commands that must run frames are refused, while those that
        // only read, such as look and stats, still answer.
        bool runs = !session_->exitRequested();
        auto needsFrames = [&] {
            if (!runs) throw std::invalid_argument("the game has exited; it runs no more frames");
        };
        if (command == "wait") {
            double s = number("SECONDS");
            needsFrames();
            d.Wait(s);
        } else if (command == "frames") {
            // A fraction is cut off, so 2.9 runs 2 frames.
            int n = static_cast<int>(number("N"));
            needsFrames();
            d.Frames(n);
        } else if (command == "tap") {
            auto p = point();
            needsFrames();
            d.Tap(p);
        } else if (command == "down" || command == "move") {
            // The id tells fingers apart, so two ids can pinch. The caller steps the frames
            // between: down 0 100 200, frames 1, move 0 100 300, frames 1, up 0 makes a drag.
            int id = static_cast<int>(number("ID"));
            auto p = point();
            command == "down" ? d.Down(id, p) : d.Move(id, p);
        } else if (command == "up") {
            d.Up(static_cast<int>(number("ID")));
        } else if (command == "tilt") {
            double x = number("X"), y = number("Y");
            // X and Y are already read, so Z is the third number on the line, whatever the order
            // inside the call.
            d.Tilt({x, y, number("Z")});
        } else if (command == "back") {
            needsFrames();
            d.Back();
        } else if (command == "background") {
            needsFrames();
            d.Background();
        } else if (command == "look") {
            a.Set("objects", d.Look());
        } else if (command == "shot") {
            std::string file;
            if (!(in >> file)) throw std::invalid_argument("shot needs FILE");
            Shot(file);
        } else if (command == "stats") {
            // Named so that the value outlives the loop over its fields.
            Value stats = d.Stats();
            a.Set("product", Value("Findling"));
            for (const auto& [k, v] : stats.AsObject()) a.Set(k.c_str(), v);
        } else if (command == "saved") {
            std::string key;
            if (!(in >> key)) throw std::invalid_argument("saved needs KEY");
            auto& save = data::SaveHandler::Of(session_->runtime());
            if (!save.loaded()) throw std::invalid_argument("the save is not open yet");
            auto entry = save.EntryText(key);
            // A missing key gives null for both fields. A key that holds a JSON null still has its
            // text in entry, which tells the two cases apart.
            a.Set("value", entry ? save.GetSystemData<Value>(key, Value()) : Value());
            a.Set("entry", entry ? Value(*entry) : Value());
        } else if (command == "sdk") {
            engine::json::Array calls;
            for (auto& call : session_->host().TakeCalls()) calls.push_back(std::move(call));
            a.Set("calls", Value(std::move(calls)));
        } else if (command == "enter") {
            std::string scene;
            if (!(in >> scene)) throw std::invalid_argument("enter needs SCENE");
            needsFrames();
            Enter(scene);
        } else if (command == "quit") {
            // Replies here, because Run sends nothing once Dispatch gives false.
            Reply(a);
            return false;
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
        return true;
    }

    // Enters a scene; a level's title becomes current first, as its cell in a level list does.
    void Enter(const std::string& scene) {
        engine::Runtime& rt = session_->runtime();
        // A scene without a title leaves the current level as it was.
        if (auto title = data::FindTitleOfScene(rt, scene)) data::LevelTitleInfo::currentLevel(rt) = title;
        if (!framework::SceneManagementSystem::EnterScene(rt, scene))
            throw std::invalid_argument("no scene '" + scene + "'");
    }

    // Draws the scene as it stands without stepping the clock, so two shots in a row show the same
    // frame. The headless window is made at the first shot, kept for later ones and replaced when
    // its size no longer matches the screen.
    void Shot(const std::string& file) {
        engine::Runtime& rt = session_->runtime();
        glm::ivec2 size = rt.screen();
        if (!window_ || window_->pixelSize() != size)
            window_ =
                std::make_unique<engine::window::Window>(engine::window::WindowOptions{.size = size, .headless = true});
        engine::render::SceneDrawer drawer;
        engine::render::DrawList list;
        auto clear = drawer.Draw(rt.root(), rt.screen(), list, rt.time().frame);
        window_->renderer().Invalidate();
        // Opaque black stands in when the draw gives no clear colour.
        window_->renderer().Present(list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        window_->renderer().Screenshot(file);
    }

    // Writes frame, scene, errors and exited, then the command's fields. Errors are taken from the
    // log at each reply, refusals included, so the first reply also carries those logged while the
    // game started.
    void Reply(Answer& a) {
        engine::Runtime& rt = session_->runtime();
        Answer out;
        out.Set("frame", Value(static_cast<std::int64_t>(rt.time().frame)));
        std::string scene = session_->sceneName();
        // Having no scene yet is written as null, not as an empty string.
        out.Set("scene", scene.empty() ? Value() : Value(scene));
        engine::json::Array errors;
        for (auto& e : engine::log::TakeErrors()) errors.emplace_back(e);
        out.Set("errors", Value(std::move(errors)));
        out.Set("exited", Value(session_->exitRequested()));
        for (const auto& [k, v] : a.fields) out.Set(k.c_str(), v);
        // endl flushes, so a program waiting on a pipe gets this answer before it has to send the
        // next command.
        std::cout << engine::json::Dump(Value(out.fields)) << std::endl;
    }

    app::SessionOptions options_;
    // Declared before driver_, and members are destroyed in reverse, so the driver still goes
    // first when an exception skips Finish.
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<engine::driver::Driver> driver_;
    std::unique_ptr<engine::window::Window> window_;
};

}  // namespace

// Exits with 0 at quit or at the end of the input, 1 when an exception gets out of Playtest, and 2
// when --screen, --set or --now cannot be read. A refused command does not change the code.
int main(int argc, char** argv) {
    CLI::App cli{"Plays Findling without a window, driven over standard input."};
    std::string dataDir, contentDir, config, screen = "720x1280", language, now, deviceModel;
    std::uint64_t seed = 1;
    std::vector<std::string> sets;
    cli.add_option("--data-dir", dataDir, "save and logs (default: a fresh temporary folder)");
    cli.add_option("--content", contentDir, "the content folder");
    cli.add_option("--config", config, "the settings file");
    cli.add_option("--screen", screen, "screen size in pixels")->capture_default_str();
    cli.add_option("--language", language, "zh, en or es");
    cli.add_option("--seed", seed, "random seed")->capture_default_str();
    cli.add_option("--now", now, "local time at frame 0, e.g. 2030-01-31T09:00:00");
    cli.add_option("--device-model", deviceModel, "device model name");
    cli.add_option("--set", sets, "KEY=JSON saved values, written as soon as the store is open");
    CLI11_PARSE(cli, argc, argv);

    engine::log::SetQuiet(true);
    // No sound: the game plays on without an audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::SessionOptions options;
    options.paths = app::FindContent(argv[0]);
    if (!contentDir.empty()) options.paths.content = contentDir;
    if (dataDir.empty()) {
        auto dir = std::filesystem::temp_directory_path() / ("findling-playtest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dataDir = dir.string();
    }
    options.paths.data = dataDir;
    engine::log::SetFile((options.paths.data / "playtest.log").string());
    // Both numbers must be there: 720x1280 reads 2 of them, while 720 alone reads 1 and ends the
    // program before a session is made.
    if (std::sscanf(screen.c_str(), "%dx%d", &options.screen.x, &options.screen.y) != 2) {
        std::fprintf(stderr, "playtest: --screen wants WIDTHxHEIGHT\n");
        return 2;
    }
    options.seed = seed;
    options.language = language;
    options.deviceModel = deviceModel;
    options.settingsFile = config;
    options.silent = true;
    for (const auto& set : sets) {
        // Cuts at the first equals sign, so the JSON may hold more of them: a="x=y" gives the key
        // a and the text "x=y". An empty key is turned down, and the text after the sign is passed
        // on unparsed.
        auto eq = set.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "playtest: --set wants KEY=JSON, not '%s'\n", set.c_str());
            return 2;
        }
        options.presets.emplace_back(set.substr(0, eq), set.substr(eq + 1));
    }
    // Without --now, options.now keeps its default.
    if (!now.empty()) {
        engine::LocalTime t;
        if (!engine::Calendar::Parse(now, t)) {
            std::fprintf(stderr, "playtest: --now wants a time like 2030-01-31T09:00:00\n");
            return 2;
        }
        options.now = t;
    }
    try {
        Playtest play(options);
        std::string line;
        while (std::getline(std::cin, line))
            if (!play.Run(line)) break;
        play.Finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 1;
    }
    return 0;
}
