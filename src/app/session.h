#pragma once
// One run of the game: a runtime with every service set up, the content found, the desktop host
// connected, and the start-up that leads into the first scene. The window's main and the playtest tool
// both make one; ending it and making another on the same data folder is a restart.
//
//   Session s(options);  // locks the data folder, reads the content and the host settings (throws)
//   s.Start();           // places the first scene and runs the start hooks (SaveUnreadableError)
//   ... frames: the settings load, then the language, then the first scene is entered
//
// Failures that come in later frames (settings or language that do not load) end up in failure().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/calendar.h"
#include "engine/core/error.h"

namespace engine {
class Runtime;
namespace content {
class TemplateLibrary;
}
namespace storage {
class FileLock;
}
namespace render {
class SpriteSource;
}
}  // namespace engine
namespace framework {
class DataObjectLibrary;
}
namespace host {
class DesktopHost;
}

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

/// Another copy of the game holds the data folder.
class AlreadyRunningError : public engine::IoError {
public:
    using engine::IoError::IoError;
};

struct SessionOptions {
    Paths paths;
    glm::ivec2 screen{720, 1280};
    float pixelDensity = 1;
    std::uint64_t seed = 0;  ///< 0: from the clock
    std::string language;    ///< zh, en or es; empty: the system's
    std::optional<engine::LocalTime> now;
    /// Empty: the host's (its settings, or one derived for this data folder).
    std::string deviceModel;
    /// The player's host settings file; empty: host_settings.yaml in the data folder.
    std::filesystem::path settingsFile;
    /// Saved values (key, JSON text) written as soon as the save store is open.
    std::vector<std::pair<std::string, std::string>> presets;
    /// No sound device (tests and the playtest tool).
    bool silent = false;
    /// The sprites, shared with other sessions of the process so that a restart in the same process does
    /// not decode every picture again (the random player restarts thousands of times); empty: a library
    /// of its own over the baked art.
    std::shared_ptr<engine::render::SpriteSource> sprites;
};

class Session {
public:
    /// The save file's name in the data folder.
    static constexpr const char* kSaveFile = "sys";
    /// The lock that keeps a second copy off the same data folder.
    static constexpr const char* kLockFile = "findling.lock";
    /// The template of the first scene.
    static constexpr const char* kFirstScene = "home/root";
    /// Where the global settings are authored.
    static constexpr const char* kSettingsFile = "settings/GameSetting.yaml";

    /// Makes the data folder (private to the user) and locks it (AlreadyRunningError when another copy
    /// holds it), then sets up the runtime. Throws ContentError naming the file for content or host
    /// settings that cannot be used.
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    host::DesktopHost& host() { return *host_; }
    /// The templates of the content folder (fixtures instantiate from it directly).
    engine::content::TemplateLibrary& templates() { return *templates_; }
    const SessionOptions& options() const { return options_; }

    /// Places the first scene and runs the start hooks, once. Throws data::SaveUnreadableError when the
    /// save cannot be read (it is left alone).
    void Start();
    /// The game asked to close (the platform's exit).
    bool exitRequested() const { return exit_requested_; }
    /// Why start-up cannot go on (the settings or the language failed to load), if it cannot.
    const std::optional<std::string>& failure() const { return failure_; }
    /// The name of the current scene, or empty before the first.
    std::string sceneName();
    /// The first scene has been placed and announced: from now on the player's touches reach it.
    bool firstScreenShown() const { return first_screen_shown_; }

private:
    SessionOptions options_;
    std::unique_ptr<engine::storage::FileLock> lock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::content::TemplateLibrary> templates_;
    std::shared_ptr<framework::DataObjectLibrary> library_;
    std::shared_ptr<host::DesktopHost> host_;
    std::optional<std::string> failure_;
    bool started_ = false;
    bool exit_requested_ = false;
    bool first_screen_shown_ = false;
};

}  // namespace app
