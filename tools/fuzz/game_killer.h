#pragma once
// Kills the game again and again while it plays and saves, and checks that every next start finds a
// whole save. Each round forks a child that plays the random player on the shared data folder and is
// killed (SIGKILL, no chance to tidy up) after a random few milliseconds; the parent then starts the
// game on that folder as a player would, and checks that the save opened as it was (not moved aside as
// damaged, not refused), that no error was logged and that the first scene came up.
//
// POSIX only. Call it from a process with no runtime alive (the child is forked from it).
#include <cstdint>
#include <string>
#include <vector>

#include "app/session.h"

namespace fuzz {

struct KillOptions {
    app::Paths paths;  ///< the data folder is shared by every round
    std::uint64_t seed = 1;
    int rounds = 100;
    /// The child is killed after a time drawn from [0, maxMillis).
    int maxMillis = 400;
};

struct KillResult {
    int rounds = 0;
    int killedWhilePlaying = 0;  ///< rounds in which the child was still running when it was killed
    std::vector<std::string> faults;
};

KillResult KillWhilePlaying(const KillOptions& options);

}  // namespace fuzz
