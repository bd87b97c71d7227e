#pragma once
// The arithmetic of the timed mode's leaderboard: the opponents made on the first visit, their growth
// from one day to the next, where the player's best score enters the list, and the estimated place of a
// player below every opponent.
#include <string>
#include <vector>

#include "data/catalogue/level_data.h"
#include "data/rules/saved_records.h"

namespace engine {
class Curve;
class Random;
}  // namespace engine

namespace meta {

/// Opponents on the board, and the name under which the player's own row enters the list.
inline constexpr int kOpponentSlots = 9;
inline constexpr const char* kPlayerRowName = "you";
/// Scores at or above this no longer grow.
inline constexpr int kGrowthCeiling = 400000;
/// An opponent's first score is its strength times a random number in [kFirstScoreMin, kFirstScoreMax).
inline constexpr int kFirstScoreMin = 160000;
inline constexpr int kFirstScoreMax = 200000;
/// Places the estimate runs over; a player further down reads "999+".
inline constexpr int kRankPlaces = 999;

/// The nine strongest rows of the table, each with a first score, highest score first.
std::vector<data::NpcInfo> GenerateOpponents(const std::vector<data::FakeRankInfo::NInfo>& table,
                                             engine::Random& random);

/// One day's growth: each opponent grows with chance p = clamp(1 - score / 400000, 0, 1) * (1 - strength)
/// by a factor 1 + p * g, g uniform in [0, 0.2]. An opponent whose name the table no longer holds keeps
/// its score. Returns the list sorted highest first.
std::vector<data::NpcInfo> GrowOpponents(std::vector<data::NpcInfo> opponents,
                                         const std::vector<data::FakeRankInfo::NInfo>& table, engine::Random& random);

/// Puts the player's row before the first opponent whose score is at or below `best` and drops the last,
/// so the list keeps its length; false (and the list unchanged) when the player is below them all.
bool InsertPlayer(std::vector<data::NpcInfo>& board, int best);

/// The estimated place of a player below every opponent, `lowest` being the last opponent's score:
/// "999+" under a quarter of it, else the curve's share of 999 places over the range up to it (9 reads 10,
/// as nine opponents stand above). A lowest score under 4 leaves no range: the curve's start is used.
std::string RankText(int best, int lowest, const engine::Curve& curve);

}  // namespace meta
