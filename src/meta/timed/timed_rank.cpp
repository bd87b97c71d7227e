/*
 * Computes the made-up leaderboard without touching save or scene: it draws opponents from a
 * table, grows them, places the player among them and estimates a place for a player below them.
 * Lists leave here sorted highest first, and InsertPlayer relies on that order.
 */
#include "meta/timed/timed_rank.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip.h"
#include "engine/core/random.h"

namespace meta {
namespace {

void SortHighestFirst(std::vector<data::NpcInfo>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.npcScore > b.npcScore; });
}

}  // namespace

std::vector<data::NpcInfo> GenerateOpponents(const std::vector<data::FakeRankInfo::NInfo>& table,
                                             engine::Random& random) {
    std::vector<data::FakeRankInfo::NInfo> rows = table;
    // Sorted by strength before the cut, so a longer table loses its weakest rows.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    if (rows.size() > kOpponentSlots) rows.resize(kOpponentSlots);
    std::vector<data::NpcInfo> out;
    for (const auto& row : rows) {
        const int r = random.Range(kFirstScoreMin, kFirstScoreMax);
        out.push_back({row.name, static_cast<int>(row.value * static_cast<float>(r))});
    }
    // Each row draws its own factor, so a weaker row can end up above a stronger one.
    SortHighestFirst(out);
    return out;
}

std::vector<data::NpcInfo> GrowOpponents(std::vector<data::NpcInfo> opponents,
                                         const std::vector<data::FakeRankInfo::NInfo>& table, engine::Random& random) {
    for (auto& npc : opponents) {
        auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.name == npc.npcName; });
        if (row == table.end()) continue;  // no strength to grow by
        // The chance shrinks with score and strength: at half the ceiling with value 0.5 it is 0.5
        // * 0.5 = 0.25. Growth is then below 0.25 * 0.2, or 5 percent.
        const float p =
            std::clamp(1.f - static_cast<float>(npc.npcScore) / kGrowthCeiling, 0.f, 1.f) * (1 - row->value);
        if (random.Value() < p) {
            const float g = random.Range(0.f, 0.2f);
            npc.npcScore = static_cast<int>((p * g + 1) * static_cast<float>(npc.npcScore));
        }
    }
    SortHighestFirst(opponents);
    return opponents;
}

bool InsertPlayer(std::vector<data::NpcInfo>& board, int best) {
    // A tie goes to the player: a best of 100 on 120, 100, 80 gives 120, player, 100, and 80 drops
    // out.
    auto at = std::find_if(board.begin(), board.end(), [best](const auto& n) { return n.npcScore <= best; });
    if (at == board.end()) return false;
    board.insert(at, {kPlayerRowName, best});
    board.pop_back();
    return true;
}

std::string RankText(int best, int lowest, const engine::Curve& curve) {
    const int q = lowest / 4;
    if (best < q) return std::to_string(kRankPlaces) + "+";
    // Maps q..4q onto 0..1. With a lowest score of 100, q is 25, so a best of 25 gives 0 and 70
    // gives 45 / 75 = 0.6. A q of 0 skips the division.
    const float t = q > 0 ? std::clamp(static_cast<float>(best - q) / (3.f * static_cast<float>(q)), 0.f, 1.f) : 0.f;
    const int c = static_cast<int>(std::floor(curve.Evaluate(t) * kRankPlaces));
    // The last listed place belongs to an opponent, so an estimate that hits it moves one down.
    return std::to_string(c == kOpponentSlots ? kOpponentSlots + 1 : c);
}

}  // namespace meta
