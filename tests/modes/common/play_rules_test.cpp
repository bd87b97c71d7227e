// The arithmetic the play screens share: the found marker's size, the miss lock's countdown, which way a
// strip scrolls to a cell and what the magnifier shows.
#include <gtest/gtest.h>

#include "modes/common/error_lock.h"
#include "modes/common/found_marker.h"
#include "modes/common/magnifier.h"
#include "modes/common/scroll_to_cell.h"

namespace modes {
namespace {

TEST(FoundMarkerScale, HalfTheLongerSideOverTheMarkersSizeButNeverTiny) {
    struct Case {
        glm::vec2 pixels;
        float scale;
    };
    for (const Case& c : {Case{{360, 100}, 1.0f}, Case{{100, 360}, 1.0f}, Case{{60, 60}, 0.3f}, Case{{108, 20}, 0.3f},
                          Case{{720, 90}, 2.0f}})
        EXPECT_FLOAT_EQ(FoundMarkerScale(c.pixels), c.scale) << c.pixels.x << "x" << c.pixels.y;
}

TEST(ErrorFillAmount, EmptiesOverTheLockAndStaysInRange) {
    EXPECT_FLOAT_EQ(ErrorFillAmount(0, 1.5f), 1);
    EXPECT_FLOAT_EQ(ErrorFillAmount(0.75f, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(ErrorFillAmount(1.5f, 1.5f), 0);
    EXPECT_FLOAT_EQ(ErrorFillAmount(2.0f, 1.5f), 0);
    EXPECT_FLOAT_EQ(ErrorFillAmount(0.1f, 0), 0) << "a lock of no time shows nothing";
}

TEST(PlanCellScroll, CellsNearAnEndScrollToItTheRestAreCentred) {
    // A view 400 wide over content 1000 wide: half a view is 200.
    struct Case {
        float x;
        CellScroll plan;
    };
    for (const Case& c : {Case{0, CellScroll::ToStart}, Case{199, CellScroll::ToStart}, Case{200, CellScroll::Centre},
                          Case{800, CellScroll::Centre}, Case{801, CellScroll::ToEnd}, Case{1000, CellScroll::ToEnd}})
        EXPECT_EQ(PlanCellScroll(c.x, 200, 1000), c.plan) << c.x;
}

TEST(MagnifierState, CountWithKeysVideoMarkWithoutAndNothingWhenOffersAreClosed) {
    EXPECT_EQ(MagnifierState(3, true), (MagnifierLook{true, false, true}));
    EXPECT_EQ(MagnifierState(0, true), (MagnifierLook{false, true, true}));
    EXPECT_EQ(MagnifierState(3, false), (MagnifierLook{true, false, false}));
    EXPECT_EQ(MagnifierState(0, false), (MagnifierLook{true, false, false}));
}

}  // namespace
}  // namespace modes
