// The game in a window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "app/session.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/shell/shell.h"

int main(int argc, char** argv) {
    CLI::App cli{"Findling (拾趣寻物): find things in pictures."};
    app::Paths paths = app::FindContent(argv[0]);
    std::string dataDir = paths.data.string();
    std::string language;
    std::string size;
    cli.add_option("--data-dir", dataDir, "where the save and logs live")->capture_default_str();
    cli.add_option("--language", language, "zh, en or es (default: the system's)");
    cli.add_option("--size", size, "window size in points, e.g. 540x960 (default: fits the desktop)");
    CLI11_PARSE(cli, argc, argv);

    engine::window::WindowOptions window{.title = "拾趣寻物 Findling"};
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &window.size.x, &window.size.y) != 2) {
        std::fprintf(stderr, "findling: --size wants WIDTHxHEIGHT, not '%s'\n", size.c_str());
        return 2;
    }
    try {
        engine::shell::Shell shell(window);
        paths.data = dataDir;
        try {
            shell.window().SetIconFile((paths.baked / "art" / "ui" / "app_icon.png").string());
        } catch (const std::exception& e) {
            engine::log::Warn("no window icon: {}", e.what());
        }
        app::Session session({.paths = paths,
                              .screen = shell.window().pixelSize(),
                              .pixelDensity = shell.window().pixelDensity(),
                              .language = language});
        session.Start();
        shell.Run(session.runtime(), [&] { return session.exitRequested(); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "findling: %s\n", e.what());
        return 1;
    }
    return 0;
}
