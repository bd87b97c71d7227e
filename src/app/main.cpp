// The game in a window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "app/session.h"
#include "data/save/save_handler.h"
#include "data/settings/game_setting.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/shell/shell.h"

namespace {

// Exit statuses besides 0 (played and closed) and 2 (a wrong command line).
constexpr int kFailedToStart = 1;
// Kept apart from a general failure, so that a caller can tell a data folder held by another
// running copy from a game that cannot start.
constexpr int kSaveInUse = 3;
constexpr int kSaveUnreadable = 4;

int Fail(int status, const std::string& what) {
    std::fprintf(stderr, "findling: %s\n", what.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Findling (拾趣寻物): find things in pictures."};
    // Looked up before the options are declared, because --help shows the default data folder.
    // Whatever --data-dir leaves in dataDir is copied back into paths.data after parsing.
    app::Paths paths = app::FindContent(argv[0]);
    std::string dataDir = paths.data.string();
    std::string config;
    std::string language;
    std::string size;
    bool reportReady = false;
    cli.add_option("--data-dir", dataDir, "where the save, the logs and host_settings.yaml live")
        ->capture_default_str();
    cli.add_option("--config", config, "the settings file (default: host_settings.yaml in the data folder)");
    cli.add_option("--language", language, "zh, en or es (default: the system's)");
    cli.add_option("--size", size, "window size in points, e.g. 540x960 (default: fits the desktop)");
    cli.add_flag("--report-ready", reportReady,
                 "print \"ready\" on standard output once the first screen takes touches (for timing tools)");
    // The macro returns from main by itself, for --help as well as for a parse error, so nothing
    // below runs in those cases.
    CLI11_PARSE(cli, argc, argv);

    engine::window::WindowOptions window{.title = "拾趣寻物 Findling"};
    // Both numbers must be read: "540x960" fills two and goes on, while "540" fills one and ends
    // with status 2.
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &window.size.x, &window.size.y) != 2)
        return Fail(2, "--size wants WIDTHxHEIGHT, not '" + size + "'");
    paths.data = dataDir;
    try {
        app::SessionOptions options{.paths = paths, .language = language, .settingsFile = config};
        // Declared before the shell and so destroyed after it: the runtime that Run works on
        // outlives the window.
        std::unique_ptr<app::Session> session;
        engine::shell::Shell shell(window);
        try {
            shell.window().SetIconFile((paths.baked / "art" / "ui" / "app_icon.png").string());
        } catch (const std::exception& e) {
            engine::log::Warn("no window icon: {}", e.what());
        }
        // The session needs the real size in pixels, which is known once the window exists.
        options.screen = shell.window().pixelSize();
        options.pixelDensity = shell.window().pixelDensity();
        session = std::make_unique<app::Session>(options);
        session->Start();
        if (const int fps = data::GameSetting::targetFrameRate(session->runtime()); fps > 0)
            shell.window().SetMaxFps(fps);
        bool reported = false;
        shell.Run(session->runtime(), [&] {
            // Asked once a frame, after the frame that showed the first screen has been drawn.
            if (reportReady && !reported && session->firstScreenShown()) {
                reported = true;
                std::printf("ready\n");
                // Standard output into a pipe is buffered in blocks, so without the flush a
                // waiting tool would get the line late.
                std::fflush(stdout);
            }
            return session->exitRequested() || session->failure().has_value();
        });
        // Settings and language load in later frames and report through failure() instead of
        // throwing, so the loop ends normally and the reason is picked up here.
        if (session->failure()) return Fail(kFailedToStart, "the game cannot start: " + *session->failure());
    } catch (const app::AlreadyRunningError& e) {
        // Handlers are tried in order, so the two specific errors must stand before std::exception
        // or their own exit statuses would be lost.
        return Fail(kSaveInUse, e.what());
    } catch (const data::SaveUnreadableError& e) {
        return Fail(kSaveUnreadable, std::string("the save cannot be read, and was left as it is: ") + e.what());
    } catch (const std::exception& e) {
        return Fail(kFailedToStart, e.what());
    }
    return 0;
}
