/*
 * Runs rounds of fork, sleep, kill and restart on one data folder, gathering faults as text and
 * playing on after them. The child stays in PlayUntilKilled, which never returns; the parent reaps
 * it before CheckStart opens the same folder, so the two do not use it at once. The folder is not
 * reset between rounds, so each round starts from what the last one left.
 */
#include "fuzz/game_killer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "data/rules/items.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/driver/driver.h"
#include "engine/runtime/runtime.h"
#include "fuzz/random_player.h"

namespace fuzz {

namespace {

// Frames the check's start may take to show the first scene.
constexpr int kStartFrames = 900;
// Events a child plays at most before it would end on its own.
constexpr long kChildEvents = 100000;

// Save files moved aside as damaged, in the data folder.
int AsideCount(const std::filesystem::path& folder) {
    // With the error code, a folder that cannot be opened, such as one not made yet, counts as 0
    // instead of throwing.
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
    return n;
}

[[noreturn]] void PlayUntilKilled(const app::Paths& paths, std::uint64_t seed) {
    try {
        RandomPlayer player({.paths = paths, .seed = seed, .maxFaults = 1000000});
        player.Play(kChildEvents);
    } catch (...) {
    }
    // Ends the child here, without the exit handlers and buffered output it inherited from the
    // parent. Returning would send it into the parent's round loop.
    _exit(0);
}

// Starts the game on the folder as a player would; empty when all was well, else what went wrong.
std::string CheckStart(const app::Paths& paths) {
    // Drops errors logged earlier, so that the check at the end sees this start's alone.
    engine::log::TakeErrors();
    app::SessionOptions o;
    o.paths = paths;
    o.seed = 1;
    o.silent = true;
    try {
        app::Session session(o);
        engine::driver::Driver driver(session.runtime());
        session.Start();
        for (int i = 0; i < kStartFrames && session.sceneName().empty() && !session.failure(); ++i) driver.Frames(1);
        if (session.failure()) return "the start failed: " + *session.failure();
        if (session.sceneName().empty()) return "no scene after the start";
        auto& stats = data::StatsManager::Of(session.runtime());
        for (auto type : {data::ItemType::Key, data::ItemType::Hammer, data::ItemType::FindHint})
            if (stats.GetItemCount(type) < 0) return data::NameOf(type) + " count below 0";
    } catch (const std::exception& e) {
        return std::string("the start threw: ") + e.what();
    }
    // The driver and session are already destroyed here, so errors logged while closing count as
    // well.
    auto errors = engine::log::TakeErrors();
    if (!errors.empty()) return "the start logged: " + errors.front();
    return {};
}

}  // namespace

KillResult KillWhilePlaying(const KillOptions& options) {
    KillResult result;
    engine::Random random(options.seed);
    for (int round = 0; round < options.rounds; ++round) {
        // Setting the lowest bit keeps the seed from being 0: a draw of 6 becomes 7.
        const std::uint64_t childSeed = random.engine()() | 1;
        const int millis = random.Range(0, options.maxMillis);
        // Counted before the fork, so a save the child itself moves aside while starting is
        // noticed too.
        const int asideBefore = AsideCount(options.paths.data);
        const pid_t child = fork();
        if (child < 0) {
            result.faults.push_back("fork failed");
            break;
        }
        if (child == 0) PlayUntilKilled(options.paths, childSeed);
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that reached _exit first is not counted here, but its round is still checked.
        if (WIFSIGNALED(status)) ++result.killedWhilePlaying;
        ++result.rounds;

        std::string fault = CheckStart(options.paths);
        // Looked at only when the start gave no fault of its own, so a round adds at most one.
        if (fault.empty() && AsideCount(options.paths.data) != asideBefore)
            fault = "the save was found damaged and moved aside";
        if (!fault.empty())
            result.faults.push_back(
                fmt::format("round {} (child seed {}, killed after {} ms): {}", round, childSeed, millis, fault));
    }
    return result;
}

}  // namespace fuzz
