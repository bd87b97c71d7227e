// The red dots of the home's top bar.
#include <gtest/gtest.h>

#include <set>

#include "meta/home/home_bars.h"

namespace meta {
namespace {

// Either flag lights the dot by itself, even with no hammers; without them it takes three.
TEST(HomeShopDot, ShowsForThreeHammersOrTheTurntable) {
    EXPECT_FALSE(ShopDotShown(2, false, false)) << "exactly two hammers is not enough";
    EXPECT_TRUE(ShopDotShown(3, false, false));
    EXPECT_TRUE(ShopDotShown(0, true, false));
    EXPECT_TRUE(ShopDotShown(0, false, true));
}

TEST(HomeAchievementDot, ShowsForAReachedTitleWhoseRewardWaits) {
    // The returned check owns a copy of the set, so it stays valid after the argument is gone.
    auto taken = [](std::set<int> claimed) { return [claimed](int i) { return claimed.count(i) > 0; }; };
    EXPECT_FALSE(AchievementDotShown(6, 3, taken({1, 2, 3})));
    EXPECT_TRUE(AchievementDotShown(6, 3, taken({1, 2}))) << "title 3 is reached and waits";
    EXPECT_FALSE(AchievementDotShown(6, 2, taken({1, 2}))) << "title 3 is not reached yet";
    EXPECT_FALSE(AchievementDotShown(6, 0, taken({}))) << "the first title never counts";
    // The list has three titles, 0 to 2. Reaching 5 adds no more to look at, and 1 and 2 are
    // claimed.
    EXPECT_FALSE(AchievementDotShown(3, 5, taken({1, 2}))) << "no titles beyond the list";
}

}  // namespace
}  // namespace meta
