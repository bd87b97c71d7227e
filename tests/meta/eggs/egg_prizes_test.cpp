// The golden-egg draws, the first-game rule, the payouts and the collection bar's arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "meta/eggs/egg_prizes.h"

namespace meta {
namespace {

using data::GetItemInfo;
using I = data::ItemType;

// The fixed seed makes the 200 random games repeat exactly from run to run.
TEST(EggPrizes, EveryGameHoldsTheNinePrizesOnceAndNeverThreeKeysInTheFirstThree) {
    std::mt19937 engine(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const LuckyTable reference = NormalEggTable();
    // Draws at the very ends of [0, 1] as well as ordinary ones.
    const std::vector<std::function<float()>> sources = {[&] { return unit(engine); }, [] { return 0.f; },
                                                         [] { return 1.f; }};
    for (const auto& source : sources)
        for (int game = 0; game < 200; ++game) {
            // Both tables are rebuilt for every game, so nothing a shuffle leaves in them carries
            // over to the next.
            LuckyTable normal = NormalEggTable(), video = RewardVideoEggTable();
            std::vector<GetItemInfo> queue = RandomSortItemList(normal, video, source);
            ASSERT_EQ(queue.size(), 9u);
            // With nine places in the queue, one hit for each prize of the reference table leaves
            // no room for a duplicate or a stranger.
            for (const LuckyItemInfo& prize : reference)
                EXPECT_EQ(std::count(queue.begin(), queue.end(), GetItemInfo{prize.type, prize.itemCount}), 1);
            for (int i = 0; i < kNormalDraws; ++i) EXPECT_NE(queue[i], (GetItemInfo{I::Key, 3}));
        }
}

TEST(EggPrizes, ADrawWalksTheUnusedWeightsInTableOrder) {
    LuckyTable t = NormalEggTable();
    EXPECT_EQ(PickUnused(t, 0), 1) << "the weightless first entry is skipped";
    // Entry 1 still takes 0.0499 and entry 2 already takes 0.06, so the border between them lies
    // in that gap.
    EXPECT_EQ(PickUnused(t, 0.0499f), 1);
    EXPECT_EQ(PickUnused(t, 0.06f), 2);
    EXPECT_EQ(PickUnused(t, 1), 8) << "one takes the last";
    // Uses up entries 1 to 8 except 4. Entry 0 stays unused but has no weight, so even a draw of
    // 0.99 lands on 4.
    for (int i = 1; i < 9; ++i) t[i].isUsed = i != 4;
    EXPECT_EQ(PickUnused(t, 0.99f), 4) << "the only weighted entry left takes everything";
    for (auto& e : t) e.isUsed = true;
    EXPECT_EQ(PickUnused(t, 0.5f), -1);
}

TEST(EggPrizes, TheFirstGameBringsThreeKeysToTheFront) {
    std::vector<GetItemInfo> queue = {{I::Key, 1}, {I::Timer, 1}, {I::Key, 3}, {I::Hammer, 1}};
    EXPECT_TRUE(BringBestPrizeFirst(queue));
    EXPECT_EQ(queue.front(), (GetItemInfo{I::Key, 3}));
    // The best prize trades places with the front one: three keys go from index 2 to 0 and the
    // single key from 0 to 2. Shifting the queue along would have put the timer here.
    EXPECT_EQ(queue[2], (GetItemInfo{I::Key, 1}));
    std::vector<GetItemInfo> none = {{I::Key, 1}, {I::Timer, 1}};
    EXPECT_FALSE(BringBestPrizeFirst(none));
    std::vector<GetItemInfo> empty;
    EXPECT_FALSE(BringBestPrizeFirst(empty));
}

TEST(EggPrizes, ABigBoxPaysOneOfEachAndTheRestPayThemselves) {
    EXPECT_EQ(EggPrizePayout({I::BigBox, 1}), (std::vector<GetItemInfo>{{I::Key, 1}, {I::Timer, 1}, {I::FindHint, 1}}));
    EXPECT_EQ(EggPrizePayout({I::Timer, 2}), (std::vector<GetItemInfo>{{I::Timer, 2}}));
}

// Bar value is the progress plus ten for each full ten: 19 gives 19 + 10 = 29 and 49 gives 49 + 40
// = 89. A milestone is reported only at the exact multiple, so 10 gives index 0 while 19 gives -1.
// The number shown is the count of whole twenties in the bar, so 89 shows 4 and 100 shows 5.
TEST(EggPrizes, TheBarFillsAFifthPerMilestone) {
    struct Case {
        int progress;
        float bar;
        int reached;
        int shown;
    };
    const Case cases[] = {{0, 0, -1, 0},   {1, 1, -1, 0},   {9, 9, -1, 0},   {10, 20, 0, 1},
                          {19, 29, -1, 1}, {49, 89, -1, 4}, {50, 100, 4, 5}, {51, 101, -1, 5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CollectionBarValue(c.progress), c.bar) << c.progress;
        EXPECT_EQ(MilestoneReachedAt(c.progress), c.reached) << c.progress;
        EXPECT_EQ(MilestonesShown(CollectionBarValue(c.progress)), c.shown) << c.progress;
    }
    EXPECT_EQ(MilestoneReward(4), (std::vector<GetItemInfo>{{I::Key, 10}, {I::Timer, 10}, {I::FindHint, 10}}));
    // Milestones are indexed from 0 to 4, and an index past the last pays nothing.
    EXPECT_TRUE(MilestoneReward(5).empty());
}

}  // namespace
}  // namespace meta
