// Plays Findling at random for a long while and reports what broke; or kills it again and again while it
// saves and checks each next start. See docs/fuzz.md.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/log.h"
#include "fuzz/game_killer.h"
#include "fuzz/random_player.h"

// Without --kills this plays one RandomPlayer and prints its report; with --kills it runs
// KillWhilePlaying instead, and --events, --stuck and --every have no effect. Once the options are
// parsed, the exit code tells the outcome: 0 for no faults, 1 for at least one, 2 for an exception
// that got out.
int main(int argc, char** argv) {
    CLI::App cli{"Plays Findling at random, checking after every event that nothing broke."};
    long events = 10000;
    std::uint64_t seed = 1;
    int kills = 0, killMillis = 2000, stuck = 400;
    long every = 0;
    std::string dataDir, contentDir;
    cli.add_option("--events", events, "events to play")->capture_default_str();
    cli.add_option("--seed", seed, "the seed of everything the player does")->capture_default_str();
    cli.add_option("--stuck", stuck, "events a screen may stay the same before it is probed")->capture_default_str();
    cli.add_option("--every", every, "print a progress line every N events, and each new fault (0: none)");
    cli.add_option("--kills", kills, "instead of playing: kill the game this many times while it plays");
    cli.add_option("--kill-ms", killMillis, "kill each child within this many milliseconds")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "the data folder (default: a fresh temporary one)");
    cli.add_option("--content", contentDir, "the content folder");
    CLI11_PARSE(cli, argc, argv);

    engine::log::SetQuiet(true);
    // The last argument 0 leaves a variable alone if it is already set, so a caller can pick
    // another SDL driver from the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Paths paths = app::FindContent(argv[0]);
    if (!contentDir.empty()) paths.content = contentDir;
    if (dataDir.empty()) {
        // The process id in the name keeps runs that go on at the same time out of each other's
        // saves.
        auto dir = std::filesystem::temp_directory_path() / ("findling-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dataDir = dir.string();
    }
    paths.data = dataDir;

    try {
        if (kills > 0) {
            auto r = fuzz::KillWhilePlaying({.paths = paths, .seed = seed, .rounds = kills, .maxMillis = killMillis});
            std::cout << "seed " << seed << ": " << r.rounds << " rounds, " << r.killedWhilePlaying
                      << " killed while running, " << r.faults.size() << " faults\n";
            for (const auto& f : r.faults) std::cout << "FAULT " << f << "\n";
            return r.faults.empty() ? 0 : 1;
        }
        fuzz::RandomPlayer player({.paths = paths, .seed = seed, .stuckEvents = stuck});
        long done = 0;
        // Index of the first fault not yet printed. It lives outside the loop so that a fault is
        // shown once, however many chunks follow.
        std::size_t told = 0;
        while (done < events) {
            // With --events 250 and --every 100 the chunks are 100, 100 and 50. Without --every
            // one chunk holds the whole run.
            const long chunk = every > 0 ? std::min(every, events - done) : events - done;
            const bool going = player.Play(chunk);
            done += chunk;
            if (every > 0) {
                // Progress goes to stderr, so stdout carries the report alone.
                std::cerr << "events " << player.eventsPlayed() << ", restarts " << player.restarts() << ", faults "
                          << player.faults().size() << ", scenes " << player.coverage().scenes.size() << std::endl;
                // A long run's faults show as they come, not only in the report at its end.
                for (; told < player.faults().size(); ++told)
                    std::cerr << fuzz::Describe(player.faults()[told]) << std::endl;
            }
            // Play gives false once the fault limit is reached; further calls would play nothing.
            if (!going) break;
        }
        std::cout << player.Report();
        return player.faults().empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz: %s\n", e.what());
        return 2;
    }
}
