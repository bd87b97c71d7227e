#pragma once
// A seeded random player that tries to break the game: it taps what takes touches (and anywhere else),
// double taps, drags, pinches, tilts and shakes the phone, presses back, sends the game to the
// background, jumps the calendar and restarts the game on the same data folder. After every event it
// checks that the game is still sound:
//
//  - the frame went on and nothing escaped it (an exception out of a frame is a crash here);
//  - no error line was logged (hooks and callbacks log the exceptions they catch);
//  - no item count is below 0;
//  - no screen keeps the player in: a screen (a scene and its open panels) that has not changed for a
//    long while is probed with the back key and each thing that takes touches; if none changes it, the
//    player is stuck.
//
// Everything it does comes from its seed, on the driver's stepped clock, so a seed and a number of
// events replay exactly (on the same content). The tests run a short run; tools/fuzz runs long ones.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/session.h"
#include "engine/core/random.h"

namespace engine::driver {
class Driver;
}
namespace engine {
class Object;
}
namespace engine::render {
class SpriteSource;
}

namespace fuzz {

struct PlayerOptions {
    /// Content, baked art and the data folder the runs share; the rest of each run's options (screen,
    /// language, seed, calendar) are drawn from the seed.
    app::Paths paths;
    std::uint64_t seed = 1;
    /// Events a screen may stay the same before it is probed for a way out.
    int stuckEvents = 400;
    /// Faults kept before the run stops.
    int maxFaults = 10;
};

struct Fault {
    long event = 0;       ///< the event after which the check failed (0-based)
    std::string check;    ///< which check: "crash", "error", "count", "stuck", "frame", "start"
    std::string what;     ///< what was seen
    std::string scene;    ///< the screen at the time
    std::string history;  ///< the events that led there, oldest first
};

/// A fault as the report prints it: when, which check, on what screen, and the events that led there.
std::string Describe(const Fault& f);

/// What a run saw.
struct Coverage {
    std::set<std::string> scenes;  ///< scene names shown
    std::set<std::string> panels;  ///< panels and pages opened (by object name)
    std::set<std::string> events;  ///< kinds of event played
};

class RandomPlayer {
public:
    /// Starts the first run (the data folder may hold a save already). Throws what Session throws.
    explicit RandomPlayer(PlayerOptions options);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// Plays up to `events` more events; false once maxFaults faults were found (play stops).
    bool Play(long events);

    const std::vector<Fault>& faults() const { return faults_; }
    const Coverage& coverage() const { return coverage_; }
    long eventsPlayed() const { return event_; }
    int restarts() const { return restarts_; }
    /// Game seconds played, over all runs.
    double gameSeconds() const { return game_seconds_; }
    /// Every scene the content defines that no run showed.
    std::vector<std::string> UnseenScenes() const;

    /// A readable account: events, restarts, scenes and panels seen and unseen, faults with their history.
    std::string Report() const;

private:
    enum class Kind {
        TapTarget,
        TapAnywhere,
        DoubleTap,
        Drag,
        Pinch,
        Tilt,
        Shake,
        Back,
        Background,
        Wait,
        Jump,
        Restart,
        Enter
    };
    struct Target {
        std::string path;
        glm::vec2 at;
    };

    void StartRun();
    void EndRun();
    void PlayOne();
    Kind Pick();
    void Do(Kind kind);
    std::vector<engine::Object*> Touchables();
    std::optional<Target> TargetOf(engine::Object& o);
    /// Every thing a touch can land on now, with where.
    std::vector<Target> Targets();
    /// A random one of them, or nothing.
    std::optional<Target> AnyTarget();
    glm::vec2 AnyPoint();
    void Frames(int n);
    void Note(std::string line);

    void Check();
    void CheckStuck(const std::string& screen);
    bool Probe();
    /// The panels and pages open, by name, sorted.
    std::vector<std::string> Panels();
    /// The scene and its open panels, as one text.
    std::string Screen(const std::vector<std::string>& panels);
    std::string Screen();
    void AddFault(std::string check, std::string what);

    PlayerOptions options_;
    engine::Random random_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<engine::driver::Driver> driver_;
    // Decoded pictures kept over restarts: decoding them again is most of the cost of a start.
    std::shared_ptr<engine::render::SpriteSource> sprites_;
    std::optional<engine::LocalTime> now_;  // carried across restarts, so jumps of the calendar stay
    std::vector<std::string> allScenes_;

    long event_ = 0;
    int restarts_ = 0;
    double game_seconds_ = 0;
    std::uint64_t last_frame_ = 0;
    std::string screen_;
    int same_screen_ = 0;
    bool probing_ = false;
    std::deque<std::string> history_;
    std::vector<Fault> faults_;
    Coverage coverage_;
};

}  // namespace fuzz
