#pragma once
// One run of the game: a runtime with every service set up, the content found, and the first screen
// entered. The window's main and the playtest tool both make one; ending it and making another is a
// restart.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/calendar.h"

namespace engine {
class Runtime;
namespace content {
class TemplateLibrary;
}
}  // namespace engine

namespace app {

struct Paths {
    std::filesystem::path content;  ///< authored files (content/)
    std::filesystem::path baked;    ///< baked art and sound (build/<preset>/baked or the installed copy)
    std::filesystem::path data;     ///< the player's save and logs
};

/// Finds the content and baked art: beside an installed program first (../share/findling), else the
/// source and build folders the program was built from.
Paths FindContent(const std::filesystem::path& executable);

/// The user's data folder: $XDG_DATA_HOME/findling, or ~/.local/share/findling.
std::filesystem::path DefaultDataFolder();

struct SessionOptions {
    Paths paths;
    glm::ivec2 screen{720, 1280};
    float pixelDensity = 1;
    std::uint64_t seed = 0;  ///< 0: from the clock
    std::string language;    ///< zh, en or es; empty: the system's
    std::optional<engine::LocalTime> now;
    std::string deviceModel;
};

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    const SessionOptions& options() const { return options_; }
    /// Enters the first screen.
    void Start();
    /// The game asked to close.
    bool exitRequested() const { return exit_requested_; }
    void RequestExit() { exit_requested_ = true; }

private:
    SessionOptions options_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::content::TemplateLibrary> templates_;
    bool exit_requested_ = false;
};

}  // namespace app
