// The timed round's arithmetic: cell sizes, rows, the weighted draw, packing, points, targets and
// replacements.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "modes/timed/timed_board.h"

namespace modes {
namespace {

// Makes a picture with only its size in cells set. The tests compare the returned pointers, so two
// pictures of equal size still count as different ones.
BoardItemPtr Item(int width, int height) {
    auto item = std::make_shared<BoardItem>();
    item->width = width;
    item->height = height;
    return item;
}

// Sizes in cells round up so a picture never loses its edge, while rows round down so no row
// sticks out of the board.
TEST(TimedBoard, CellsRoundUpAndRowsRoundDown) {
    struct Case {
        float pixels;
        int spacing;
        float grid;
        int cells;
    };
    // The spacing is added to the pixels before the division: 74 + 26 = 100 over a grid of 20
    // gives 5 cells, and one pixel more, 101, already needs a sixth.
    for (const Case& c : std::vector<Case>{{100, 0, 100, 1}, {101, 0, 100, 2}, {74, 26, 20, 5}, {75, 26, 20, 6}}) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(CellsFor(c.pixels, c.spacing, c.grid), c.cells);
    }
    // The pitch is grid + spacing / grid: 100 + 10 / 100 = 100.1.
    EXPECT_EQ(RowCount(300.3f, 100, 10), 3) << "an exact multiple of the pitch";
    // 300.2 / 100.1 is just under 3, so the third row is lost.
    EXPECT_EQ(RowCount(300.2f, 100, 10), 2) << "never rounded up";
    EXPECT_EQ(RowCount(300.0f, 100, 0), 3);
    EXPECT_EQ(RowCount(50, 100, 0), 0);
    EXPECT_EQ(StartColumns(12, 0), 0) << "no rows, no division";
    // 13 cells over 2 rows is 6.5, rounded down to 6; the packer can append a column later when
    // the cells do not suffice.
    EXPECT_EQ(StartColumns(13, 2), 6);
}

TEST(TimedBoard, ThreeSquaresOnTwoRowsFillTheStartingColumnsExactly) {
    std::vector<BoardItemPtr> items{Item(2, 2), Item(2, 2), Item(2, 2)}, unused;
    // Three 2x2 pictures cover 12 cells, which on 2 rows makes 6 starting columns, so the packing
    // has no cell to spare.
    BoardPacker packer(items, unused, 2, StartColumns(12, 2));
    std::vector<int> columns;
    // PlaceNext returns null once nothing is left to place, which ends the loop.
    while (BoardItemPtr placed = packer.PlaceNext()) {
        EXPECT_EQ(placed->y, 0);
        columns.push_back(placed->x);
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(packer.columns(), 6) << "no column appended";
}

TEST(TimedBoard, PicturesGoToTheLowestFreeCellAndColumnsAreAddedWhenNothingFits) {
    // 3 rows: a 1x2 fills column 0 from the bottom, a 1x1 takes the cell above it, a 2x3 needs new columns.
    std::vector<BoardItemPtr> items{Item(1, 2), Item(1, 1), Item(2, 3)}, unused;
    // One starting column of 3 rows: the 1x2 takes rows 0 and 1, leaving only row 2 of that column
    // free.
    BoardPacker packer(items, unused, 3, 1);
    packer.PlaceNext();
    BoardItemPtr second = packer.PlaceNext();
    EXPECT_EQ(second->x, 0);
    EXPECT_EQ(second->y, 2);
    // Column 0 is full by now, so the 2x3 starts at column 1 and the board grows from 1 to 3
    // columns.
    BoardItemPtr third = packer.PlaceNext();
    EXPECT_EQ(third->x, 1);
    EXPECT_EQ(third->y, 0);
    EXPECT_EQ(packer.columns(), 3);
    EXPECT_FALSE(packer.PlaceNext());
    EXPECT_TRUE(packer.done());
}

// Height is the one limit that extra columns cannot lift, so a picture with more rows than the
// board has to be swapped for an unused one or dropped.
TEST(TimedBoard, PictureTallerThanTheBoardIsExchangedOrLeftOut) {
    engine::log::SetQuiet(true);
    {
        SCOPED_TRACE("a smaller unused picture fits: exchanged, and back in the stock by area");
        BoardItemPtr tall = Item(1, 3), small = Item(1, 1), big = Item(2, 2);
        std::vector<BoardItemPtr> items{tall}, unused{small, big};
        // The packer works on the caller's two lists: the exchange shows up in both items and
        // unused after PlaceNext.
        BoardPacker packer(items, unused, 2, 1);
        EXPECT_EQ(packer.PlaceNext(), small);
        EXPECT_EQ(items, (std::vector<BoardItemPtr>{small}));
        // The tall picture has area 3 and goes in before the 2x2 with area 4, which keeps the
        // stock in ascending order.
        EXPECT_EQ(unused, (std::vector<BoardItemPtr>{tall, big}));
    }
    {
        SCOPED_TRACE("nothing can take its place: left out, packing ends");
        // Empties the error record first, so that the count of one below belongs to this block
        // alone.
        engine::log::TakeErrors();
        BoardItemPtr tall = Item(1, 3), after = Item(1, 1);
        std::vector<BoardItemPtr> items{tall, after}, unused;
        BoardPacker packer(items, unused, 2, 0);
        // A single call drops the tall picture and goes on to the next one; null is kept for the
        // end of the packing.
        EXPECT_EQ(packer.PlaceNext(), after);
        EXPECT_FALSE(packer.PlaceNext());
        EXPECT_EQ(items, (std::vector<BoardItemPtr>{after}));
        EXPECT_EQ(engine::log::TakeErrors().size(), 1u) << "the left-out picture is logged";
    }
    {
        SCOPED_TRACE("a board without rows takes nothing");
        std::vector<BoardItemPtr> items{Item(1, 1)}, unused;
        BoardPacker packer(items, unused, 0, 0);
        EXPECT_FALSE(packer.PlaceNext());
        // Clears whatever this block logged, so it does not reach a later test that counts errors.
        engine::log::TakeErrors();
    }
}

TEST(TimedBoard, DrawTakesTheCountAndKeepsTheRestSortedByArea) {
    std::vector<BoardItemPtr> catalogue{Item(3, 3), Item(1, 1), Item(2, 2), Item(1, 2), Item(2, 1), Item(3, 2)};
    engine::Random random(5);
    std::vector<BoardItemPtr> unused;
    std::vector<BoardItemPtr> board = DrawBoard(catalogue, 4, random, unused);
    EXPECT_EQ(board.size(), 4u);
    EXPECT_EQ(unused.size(), 2u);
    // Neighbours may be equal: 1x2 and 2x1 both have area 2.
    for (std::size_t i = 1; i < unused.size(); ++i) EXPECT_LE(unused[i - 1]->area(), unused[i]->area());
    // Compares pointers, so this checks that no drawn picture is also left in the stock.
    for (const auto& u : unused) EXPECT_EQ(std::count(board.begin(), board.end(), u), 0);

    std::vector<BoardItemPtr> none;
    // Asking for 10 out of 6 returns the 6 and leaves nothing unused.
    EXPECT_EQ(DrawBoard(catalogue, 10, random, none).size(), catalogue.size()) << "a short catalogue gives all";
    EXPECT_TRUE(none.empty());
}

TEST(TimedBoard, DrawFavoursLargePictures) {
    std::vector<BoardItemPtr> catalogue;
    for (int i = 0; i < 20; ++i) catalogue.push_back(Item(1, 1));
    for (int i = 0; i < 20; ++i) catalogue.push_back(Item(4, 4));
    engine::Random random(11);
    std::vector<BoardItemPtr> unused;
    const auto board = DrawBoard(catalogue, 20, random, unused);
    // Large pictures are favoured, not guaranteed, since the key ranges overlap. The exact 20
    // therefore rests on the seed, and a change in the number or order of random calls can alter
    // it.
    const auto large = std::count_if(board.begin(), board.end(), [](const auto& b) { return b->area() == 16; });
    EXPECT_EQ(large, 20) << "a 1x1 key is at most 1/256 of a 4x4 one's range";
}

TEST(TimedBoard, FindPointsOfTheWorkedExamples) {
    struct Case {
        float seconds;
        int carriers, items, tags, wrong, points;
    };
    // The last two rows differ only in the time: a negative one scores the same 100 as zero
    // seconds.
    for (const Case& c : std::vector<Case>{{2, 3, 30, 10, 0, 747},
                                           {0, 1, 20, 8, 0, 846},
                                           {12, 2, 20, 5, 3, 178},
                                           {0, 20, 20, 1, 0, 100},
                                           {-1, 20, 20, 1, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << "s " << c.carriers << "/" << c.items);
        EXPECT_EQ(FindPoints(c.seconds, c.carriers, c.items, c.tags, c.wrong), c.points);
    }
}

TEST(TimedBoard, TargetsStayBelowTheCarriers) {
    engine::Random random(3);
    for (int carriers = 1; carriers <= 8; ++carriers) {
        for (int i = 0; i < 50; ++i) {
            const int target = TargetCountFor(carriers, random);
            EXPECT_GE(target, 1);
            // One or two carriers allow a single target, three allow up to 2, and from four on the
            // limit stays at 3.
            EXPECT_LE(target, carriers <= 2 ? 1 : std::min(carriers - 1, 3)) << carriers << " carriers";
        }
    }
}

TEST(TimedBoard, NextTagAvoidsTheCurrentOneWhileThereIsAChoice) {
    engine::Random random(9);
    // With two tags and one of them current, only the other can come back, whatever the random
    // numbers are.
    for (int i = 0; i < 50; ++i) EXPECT_NE(PickTag({"水果", "玩具"}, "水果", random), "水果");
    EXPECT_EQ(PickTag({"水果"}, "水果", random), "水果");
    EXPECT_EQ(PickTag({}, "水果", random), "");
}

TEST(TimedBoard, ReplacementIsTheClosestAreaThatFitsInBothDirections) {
    // Copies the picture out, because the pointer returned by Item is gone at the end of this
    // statement.
    const BoardItem found = *Item(3, 2);
    std::vector<BoardItemPtr> unused{Item(1, 1), Item(1, 3), Item(2, 2), Item(3, 1)};
    // The found picture has area 6. The 1x3 is too tall for its 2 rows, and of the rest the 2x2
    // with area 4 comes closest.
    EXPECT_EQ(ReplacementIndex(unused, found), 2) << "2x2 beats 1x1 and 3x1 (a tie goes to the first)";
    std::vector<BoardItemPtr> tallOnly{Item(1, 3)};
    EXPECT_EQ(ReplacementIndex(tallOnly, found), -1) << "a 1x3 never replaces a 3x2";
    std::vector<BoardItemPtr> ties{Item(3, 1), Item(1, 3), Item(1, 2)};
    // Everything fits into 3x3 here; 3x1 and 1x3 tie at area 3, and the lower index wins.
    EXPECT_EQ(ReplacementIndex(ties, *Item(3, 3)), 0);
}

}  // namespace
}  // namespace modes
