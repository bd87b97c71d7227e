#include "meta/finish/level_ups.h"

#include <cmath>

#include "data/rules/stats_manager.h"

namespace meta {

std::vector<LevelUp> TakeLevelUps(data::StatsManager& stats) {
    std::vector<LevelUp> ups;
    // UpdateExp stops at the last title, so this ends.
    while (stats.UpdateExp()) ups.push_back({stats.CurrentPlayerLevel()});
    return ups;
}

float SettleSeconds(float from, float to) {
    return std::abs(to - from);
}

}  // namespace meta
