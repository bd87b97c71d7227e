#pragma once
// The golden-egg game's arithmetic: the two prize tables, the draw of a game's nine prizes, the first-game
// rule, what a prize pays, the collection bar and its five milestones.
#include <array>
#include <functional>
#include <vector>

#include "data/rules/items.h"

namespace meta {

/// One prize entry of a table.
struct LuckyItemInfo {
    data::ItemType type = data::ItemType::Null;
    int itemCount = 0;
    /// Weight among the table's entries; each table's weights add up to 1.
    float probability = 0;
    bool isUsed = false;
};

using LuckyTable = std::array<LuckyItemInfo, 9>;

/// The table of the first three draws.
LuckyTable NormalEggTable();
/// The table of draws four to nine, which weights keys more.
LuckyTable RewardVideoEggTable();

/// Draws from the normal table.
inline constexpr int kNormalDraws = 3;
inline constexpr int kEggCount = 9;

/// The entry a draw r in [0, 1] picks among the unused entries, by their weights in table order (r = 1
/// takes the last unused one); -1 when every entry is used.
int PickUnused(const LuckyTable& table, float r);

/// A game's nine prizes in draw order. Clears both tables' use marks, then draws three from `normal`
/// and six from `video`; from the third draw on, every video entry equal (type and count) to a used
/// normal entry counts as used, so each of the nine prizes comes exactly once. `random` gives r in [0, 1].
std::vector<data::GetItemInfo> RandomSortItemList(LuckyTable& normal, LuckyTable& video,
                                                  const std::function<float()>& random);

/// The first game ever gives the best prize from its first egg: the first Key x3 from the second place on
/// swaps with the head of the queue. True when it moved one.
bool BringBestPrizeFirst(std::vector<data::GetItemInfo>& queue);

/// What a revealed prize pays: a big box is a key, a timer and a hint; anything else itself.
std::vector<data::GetItemInfo> EggPrizePayout(const data::GetItemInfo& prize);

// ---- the collection bar: every hammer used counts; five milestones at 10, 20, 30, 40 and 50 ----------

inline constexpr int kMaxCollectionCount = 50;
inline constexpr int kMilestoneStep = 10;
inline constexpr int kMilestoneCount = 5;
/// The bar runs from 0 to this; each milestone is a fifth of it.
inline constexpr float kCollectionBarMax = 100;

/// The bar's value for progress p: whole milestones fill fifths, the rest counts one step a hammer.
float CollectionBarValue(int progress);
/// The milestone that progress p has just reached (0..4), or -1 between milestones.
int MilestoneReachedAt(int progress);
/// How many milestones the bar value shows as reached.
int MilestonesShown(float barValue);
/// The reward of milestone `index` (0..4).
std::vector<data::GetItemInfo> MilestoneReward(int index);

}  // namespace meta
