// The turntable's draw: which prize a value gives and where the wheel stops for it.
#include <gtest/gtest.h>

#include "meta/shop/turntable_prize.h"

namespace meta {
namespace {

using I = data::ItemType;

// Cases go in pairs, a row's first value and one just under the next row's: 39.99 still gives one
// key and 40 already gives a timer, so a row's upper bound is exclusive. The draw of 100 must land
// in the last row too.
TEST(TurntablePrize, EachDrawFallsInItsRowAtTheEdges) {
    struct Case {
        float v;
        I type;
        int count;
    };
    const Case cases[] = {{0, I::Key, 1},     {39.99f, I::Key, 1},    {40, I::Timer, 1},  {83.9f, I::Timer, 1},
                          {84, I::Key, 2},    {86.99f, I::Key, 2},    {87, I::Timer, 3},  {93.99f, I::Timer, 3},
                          {94, I::Hammer, 1}, {99.49f, I::Hammer, 1}, {99.5f, I::Key, 5}, {100, I::Key, 5}};
    for (const Case& c : cases) {
        const TurntablePrize& row = TurntablePrizeFor(c.v);
        EXPECT_EQ(row.type, c.type) << c.v;
        EXPECT_EQ(row.count, c.count) << c.v;
    }
}

TEST(TurntablePrize, TheSixSegmentsCoverTheWheelOnceAndTheSharesMakeAHundred) {
    float covered[6] = {};
    float previous = 0;
    for (const TurntablePrize& row : kTurntablePrizes) {
        EXPECT_FLOAT_EQ(row.segmentEnd - row.segmentStart, 60);
        // Dividing by 60 turns a start angle into a slot, so 120 counts in covered[2]. Starts must
        // lie from 0 to below 360 to stay inside the six slots.
        covered[static_cast<int>(row.segmentStart / 60)] += 1;
        previous = row.below;
    }
    for (float c : covered) EXPECT_EQ(c, 1) << "every sixth of the wheel holds one prize";
    EXPECT_GT(previous, 100) << "the last row takes 100 itself";
}

TEST(TurntablePrize, ALandingKeepsClearOfTheSegmentEdgesAfterThreeToNineTurns) {
    // A draw of 10 picks the single key, whose segment must be 120 to 180 for the padded limits
    // 125 and 175 to hold.
    const TurntablePrize& keyOne = TurntablePrizeFor(10);
    for (float u : {0.f, 0.25f, 0.5f, 1.f}) {
        const float a = PaddedAngle(keyOne.segmentStart, keyOne.segmentEnd, 5, u);
        EXPECT_GE(a, 125);
        EXPECT_LE(a, 175);
    }
    // The extremes are 1080 + 125 = 1205 and 3240 + 175 = 3415 degrees.
    EXPECT_FLOAT_EQ(TotalTurn(PaddedAngle(120, 180, 5, 0), kMinSpinTurns), 3 * 360 + 125);
    EXPECT_FLOAT_EQ(TotalTurn(PaddedAngle(120, 180, 5, 1), kMaxSpinTurns), 9 * 360 + 175);
}

}  // namespace
}  // namespace meta
