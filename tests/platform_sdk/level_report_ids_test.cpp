/*
 * Pins the exact ids under which levels are reported as started, finished or unlocked.
 */
#include "platform_sdk/level_report_ids.h"

#include <gtest/gtest.h>

namespace platform_sdk::level_ids {
namespace {

TEST(LevelReportIds, StartAndFinishIdsDifferByTheUnderscore) {
    // FinishId drops the underscore but FindingFinishId keeps it. Timed finishes report one less
    // than their argument: 5 gives a4, and 0 gives a-1, where the dash is a minus sign.
    const std::pair<std::string, std::string> rows[] = {
        {StartId(kFindingNormal, 0), "b_0"},
        {StartId(kFindingMustVideo, 2), "c_2"},
        {StartId(kFindingRewardVideo, 1), "d_1"},
        {StartId(kBigScene, 4), "e_4"},
        {StartId(kPuzzle, 10), "f_10"},
        {StartId(kDiff, 3), "g_3"},
        {FindingFinishId(kFindingMustVideo, 17), "c_17"},
        {FinishId(kBigScene, 2), "e2"},
        {FinishId(kDiff, 3), "g3"},
        {TimedStartId(1), "a_1"},
        {TimedFinishId(0), "a-1"},
        {TimedFinishId(5), "a4"},
        {UnlockId(12), "12"},
    };
    for (const auto& [id, expected] : rows) EXPECT_EQ(id, expected);
}

}  // namespace
}  // namespace platform_sdk::level_ids
