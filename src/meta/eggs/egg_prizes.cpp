/*
 * Calculates the egg game's prizes and the collection bar without touching the scene or the save.
 * A game starts from the two tables, which RandomSortItemList marks as it draws, giving a queue of
 * prizes; BringBestPrizeFirst may then reorder that queue, and EggPrizePayout turns a prize into
 * items. The bar functions are separate and depend only on the progress or bar value passed in.
 */
#include "meta/eggs/egg_prizes.h"

#include <algorithm>

namespace meta {

using data::ItemType;

// Key x3 has weight 0, so it is not drawn while a weighted entry is unused. Three draws cannot use
// up the other eight, so the best prize is left for the video table.
LuckyTable NormalEggTable() {
    return {{{ItemType::Key, 3, 0},
             {ItemType::Key, 2, 0.05f},
             {ItemType::Key, 1, 0.20f},
             {ItemType::Timer, 2, 0.075f},
             {ItemType::Timer, 1, 0.20f},
             {ItemType::FindHint, 2, 0.075f},
             {ItemType::FindHint, 1, 0.20f},
             {ItemType::Hammer, 1, 0.15f},
             {ItemType::BigBox, 1, 0.05f}}};
}

LuckyTable RewardVideoEggTable() {
    return {{{ItemType::Key, 3, 0.10f},
             {ItemType::Key, 2, 0.20f},
             {ItemType::Key, 1, 0.30f},
             {ItemType::Timer, 2, 0.05f},
             {ItemType::Timer, 1, 0.15f},
             {ItemType::FindHint, 2, 0.05f},
             {ItemType::FindHint, 1, 0.10f},
             {ItemType::Hammer, 1, 0.01f},
             {ItemType::BigBox, 1, 0.04f}}};
}

int PickUnused(const LuckyTable& table, float r) {
    float total = 0;
    int last = -1;
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (!table[i].isUsed) {
            total += table[i].probability;
            last = i;
        }
    if (last < 0) return -1;
    // Only zero-weight entries left (Key x3 of the normal table): take them in order.
    if (total <= 0) {
        for (int i = 0; i < static_cast<int>(table.size()); ++i)
            if (!table[i].isUsed) return i;
    }
    float s = 0;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        if (table[i].isUsed) continue;
        const float lo = s / total, hi = (s + table[i].probability) / total;
        if (table[i].probability > 0 && lo <= r && r < hi) return i;
        s += table[i].probability;
    }
    // Reached at r = 1, because the last range does not include its upper end.
    return last;
}

namespace {

void MarkDrawnFromNormal(const LuckyTable& normal, LuckyTable& video) {
    for (const LuckyItemInfo& n : normal)
        if (n.isUsed)
            for (LuckyItemInfo& v : video)
                if (v.type == n.type && v.itemCount == n.itemCount) v.isUsed = true;
}

}  // namespace

std::vector<data::GetItemInfo> RandomSortItemList(LuckyTable& normal, LuckyTable& video,
                                                  const std::function<float()>& random) {
    // Marks from an earlier game would shrink the choice, so both tables start clear. They keep
    // this game's marks afterwards.
    for (LuckyItemInfo& e : normal) e.isUsed = false;
    for (LuckyItemInfo& e : video) e.isUsed = false;
    std::vector<data::GetItemInfo> queue;
    for (int draw = 1; draw <= kEggCount; ++draw) {
        LuckyTable& table = draw <= kNormalDraws ? normal : video;
        const int picked = PickUnused(table, random());
        if (picked < 0) break;
        table[picked].isUsed = true;
        queue.push_back({table[picked].type, table[picked].itemCount});
        // Has to happen before draw four reads the video table: three entries are struck out and
        // six remain for six draws. Later repeats change nothing, as the normal table is no longer
        // drawn from.
        if (draw >= kNormalDraws) MarkDrawnFromNormal(normal, video);
    }
    return queue;
}

bool BringBestPrizeFirst(std::vector<data::GetItemInfo>& queue) {
    const data::GetItemInfo best{ItemType::Key, 3};
    // Starting at the second place means a best prize already at the head returns false. The min
    // keeps the start within an empty queue.
    auto found = std::find(queue.begin() + std::min<std::ptrdiff_t>(1, std::ssize(queue)), queue.end(), best);
    if (found == queue.end()) return false;
    std::iter_swap(queue.begin(), found);
    return true;
}

std::vector<data::GetItemInfo> EggPrizePayout(const data::GetItemInfo& prize) {
    if (prize.type == ItemType::BigBox) return {{ItemType::Key, 1}, {ItemType::Timer, 1}, {ItemType::FindHint, 1}};
    return {prize};
}

// Progress 23 gives 3 + 2 * 20 = 43. The bar jumps at a milestone: 9 gives 9, but 10 gives 20.
float CollectionBarValue(int progress) {
    const float perMilestone = kCollectionBarMax / kMilestoneCount;
    const int milestones = progress / kMilestoneStep;  // only whole milestones count
    return static_cast<float>(progress % kMilestoneStep) + static_cast<float>(milestones) * perMilestone;
}

// Progress 20 gives milestone 1, while 0, 25 and 60 give -1.
int MilestoneReachedAt(int progress) {
    if (progress <= 0 || progress > kMaxCollectionCount || progress % kMilestoneStep != 0) return -1;
    return progress / kMilestoneStep - 1;
}

// A bar value of 43 shows 2 milestones; the clamp holds values outside the bar to 0 and 5.
int MilestonesShown(float barValue) {
    const float perMilestone = kCollectionBarMax / kMilestoneCount;
    return std::clamp(static_cast<int>(barValue / perMilestone), 0, kMilestoneCount);
}

std::vector<data::GetItemInfo> MilestoneReward(int index) {
    switch (index) {
        case 0:
            return {{ItemType::Timer, 3}};
        case 1:
            return {{ItemType::FindHint, 4}};
        case 2:
            return {{ItemType::Key, 5}};
        case 3:
            return {{ItemType::Key, 7}};
        case 4:
            return {{ItemType::Key, 10}, {ItemType::Timer, 10}, {ItemType::FindHint, 10}};
        // An index outside 0 to 4, such as the -1 of MilestoneReachedAt, pays nothing.
        default:
            return {};
    }
}

}  // namespace meta
