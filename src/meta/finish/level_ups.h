#pragma once
// The player-level side of a level's finish: the experience earned in the level goes into the player-level
// bar as soon as the finish panel opens, so that leaving during the bar's animation loses nothing; the
// panel then plays back what happened, one level at a time.
#include <vector>

namespace data {
class StatsManager;
}

namespace meta {

/// One player level gained.
struct LevelUp {
    /// The player level (0-based) reached.
    int level = 0;
};

/// Moves the pending experience into the bar (StatsManager::UpdateExp, saved at once) until no further level
/// comes, and returns the levels gained, in order.
std::vector<LevelUp> TakeLevelUps(data::StatsManager& stats);

/// Seconds the bar takes from `from` to `to` at one full bar a second.
float SettleSeconds(float from, float to);

}  // namespace meta
