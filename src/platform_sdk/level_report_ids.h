#pragma once
// The level ids of the platform's level reports. A start id puts an underscore between the mode's prefix
// and the index; a finish id does not, except a hidden-object level's. The indexes count from 0 and are
// chosen by the callers (see each function). The bridge passes ids on unchanged.
#include <string>
#include <string_view>

namespace platform_sdk::level_ids {

/// Mode prefixes: hidden-object levels by level type, then the other modes.
inline constexpr std::string_view kTimed = "a";
inline constexpr std::string_view kFindingNormal = "b";
inline constexpr std::string_view kFindingMustVideo = "c";
inline constexpr std::string_view kFindingRewardVideo = "d";
inline constexpr std::string_view kBigScene = "e";
inline constexpr std::string_view kPuzzle = "f";
inline constexpr std::string_view kDiff = "g";

/// The scene name that every start report carries.
inline constexpr std::string_view kStartScene = "levelList";

/// "<prefix>_<index>". Hidden-object levels count among the titles of the same level type; the other
/// modes count in their own title list.
std::string StartId(std::string_view prefix, int index);
/// "<prefix><index>": the finish of a big-scene, puzzle or spot-the-difference level, counted in its
/// mode's title list.
std::string FinishId(std::string_view prefix, int index);
/// "<prefix>_<index>": the finish of a hidden-object level keeps the underscore of its start id, but
/// counts in the whole hidden-object title list rather than among the titles of its level type.
std::string FindingFinishId(std::string_view prefix, int index);
/// "a_<n>": n is the saved entry counter as read when the round is entered.
std::string TimedStartId(int enterCount);
/// "a<n-1>": n is the saved entry counter when the round finishes.
std::string TimedFinishId(int enterCount);
/// The saved count of unlocked levels before it is incremented, as decimal text.
std::string UnlockId(int totalLevelCounts);

}  // namespace platform_sdk::level_ids
