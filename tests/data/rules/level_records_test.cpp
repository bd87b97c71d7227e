/*
 * Writes the found-item lists of four modes for one level, restarts the run, and checks that the
 * new run's StatsManager reads each list back and can reset one without touching another.
 */
#include <gtest/gtest.h>

#include "data/rules/stats_manager.h"
#include "data/support/saved_run.h"

namespace data {
namespace {

using framework::FindingType;

TEST(LevelRecordsTest, EachModeKeepsItsListUnderItsOwnKey) {
    struct Path {
        FindingType type;
        const char* key;
    };
    for (const Path& p : std::vector<Path>{{FindingType::NormalItem, "___FGLS厨房"},
                                           {FindingType::BigNormalItem, "___BGLS厨房"},
                                           {FindingType::PuzzleItem, "___PGLS厨房"},
                                           {FindingType::ItemDiff, "___DGLS厨房"},
                                           {static_cast<FindingType>(9), ""}}) {
        EXPECT_EQ(StatsManager::GetFGItemInfoPath(p.type, "厨房"), p.key);
    }

    testing::SavedRun run;
    run.Restart();
    StatsManager& s = StatsManager::Of(*run.rt);
    EXPECT_TRUE(s.GetFGItemInfo<FGStatus>(FindingType::NormalItem, "厨房").empty()) << "never played";

    const std::vector<FGStatus> found = {{"apple", true}, {"cup", false}};
    const std::vector<FGStatus> bigFound = {{"kite", true}};
    const std::vector<PGStatus> puzzle = {{"drawer", true, PGStatus::TargetItem, true, 3},
                                          {"lamp", false, 0, false, 0}};
    const std::vector<std::string> diffs = {"cloud", "door"};
    // The four calls share one level name, so only the type keeps the lists apart. NormalItem and
    // BigNormalItem also share the FGStatus element type, so under a common key the second call
    // would silently replace the first list.
    s.SetFGItemInfo(FindingType::NormalItem, "厨房", found);
    s.SetFGItemInfo(FindingType::BigNormalItem, "厨房", bigFound);
    s.SetFGItemInfo(FindingType::PuzzleItem, "厨房", puzzle);
    s.SetFGItemInfo(FindingType::ItemDiff, "厨房", diffs);

    // Nothing here applies changes or runs a frame before the restart, and entries still pending
    // are lost with a run, so SetFGItemInfo itself has to get each list into the file.
    run.Restart();
    StatsManager& next = StatsManager::Of(*run.rt);
    EXPECT_EQ(next.GetFGItemInfo<FGStatus>(FindingType::NormalItem, "厨房"), found);
    EXPECT_EQ(next.GetFGItemInfo<FGStatus>(FindingType::BigNormalItem, "厨房"), bigFound);
    EXPECT_EQ(next.GetFGItemInfo<PGStatus>(FindingType::PuzzleItem, "厨房"), puzzle);
    EXPECT_EQ(next.GetFGItemInfo<std::string>(FindingType::ItemDiff, "厨房"), diffs);

    next.ResetFGItemInfo<FGStatus>(FindingType::NormalItem, "厨房");
    EXPECT_TRUE(next.GetFGItemInfo<FGStatus>(FindingType::NormalItem, "厨房").empty());
    EXPECT_EQ(next.GetFGItemInfo<FGStatus>(FindingType::BigNormalItem, "厨房"), bigFound);
}

}  // namespace
}  // namespace data
