// The arithmetic of the level lists and cells.
#include <gtest/gtest.h>

#include "meta/levels/level_list_rules.h"

namespace meta {
namespace {

struct ClickCase {
    bool unlocked;
    int stars;
    CellLock lock;
    int keys;
    bool offersOpen;
    CellClick expected;
};

TEST(LevelCellClick, FollowsTheRulesInTheirOrder) {
    const ClickCase cases[] = {
        // Never played: a key, or no offers, enters at once; no key with offers goes through the gift page.
        {true, 0, CellLock::FinishPrevious, 1, true, CellClick::Enter},
        {true, 0, CellLock::FinishPrevious, 0, false, CellClick::Enter},
        {true, 0, CellLock::FinishPrevious, 0, true, CellClick::EnterThroughGift},
        // Played: restart or continue, whatever the keys and the lock kind.
        {true, 1, CellLock::Video, 0, true, CellClick::AskRestart},
        {true, 3, CellLock::FinishPrevious, 5, false, CellClick::AskRestart},
        // Locked: by the lock; stars saved on a locked level change nothing.
        {false, 2, CellLock::FinishPrevious, 5, true, CellClick::ExplainLock},
        {false, 0, CellLock::Video, 0, false, CellClick::OfferVideoUnlock},
        {false, 0, CellLock::FromHeader, 3, true, CellClick::Nothing},
    };
    for (const ClickCase& c : cases)
        EXPECT_EQ(ClickOutcome(c.unlocked, c.stars, c.lock, c.keys, c.offersOpen), c.expected)
            << "unlocked " << c.unlocked << " stars " << c.stars << " keys " << c.keys << " offers " << c.offersOpen;
}

TEST(LevelListSection, HeightCountsRowsOfTwoAndTheClosingCell) {
    const std::pair<int, float> cases[] = {{0, 345}, {1, 345}, {2, 650}, {3, 650}, {4, 955}, {7, 1260}};
    for (auto [cells, height] : cases) EXPECT_FLOAT_EQ(SectionHeight(cells), height) << cells << " cells";
}

TEST(LevelListCountdown, CountsTwelveHoursDownAndStops) {
    const std::pair<double, const char*> shown[] = {
        {0, "11:59:59"}, {1, "11:59:58"}, {3600 + 61.5, "10:58:58"}, {43199, "00:00:00"}, {-90, "11:59:59"}};
    for (auto [elapsed, text] : shown) EXPECT_EQ(CountdownText(elapsed).value_or("none"), text) << elapsed;
    EXPECT_FALSE(CountdownText(43200).has_value());
    EXPECT_FALSE(CountdownText(1e7).has_value());
}

TEST(LevelListScroll, StartsAFewTitlesDownButNeverPastAnEnd) {
    EXPECT_FLOAT_EQ(ScrollInStart(16, 4), 0.75f);
    EXPECT_FLOAT_EQ(ScrollInStart(4, 4), 0);
    EXPECT_FLOAT_EQ(ScrollInStart(2, 4), 0) << "a short list starts at its bottom, not beyond";
    EXPECT_FLOAT_EQ(ScrollInStart(0, 4), 1) << "an empty list stays at the top";
}

TEST(LevelListScroll, CentresAPointWithinTheContent) {
    // Content 2000 high in a view of 800: 1200 of room; 1 is the top.
    EXPECT_FLOAT_EQ(CenteringPosition(1000, 800, 2000), 1 - 600.f / 1200);
    EXPECT_FLOAT_EQ(CenteringPosition(100, 800, 2000), 1) << "near the top: stays at the top";
    EXPECT_FLOAT_EQ(CenteringPosition(1950, 800, 2000), 0) << "near the bottom: stops at the bottom";
    EXPECT_FLOAT_EQ(CenteringPosition(300, 800, 600), 1) << "content that fits does not scroll";
}

}  // namespace
}  // namespace meta
