/*
 * Joins prefix and number into the report ids, with the underscore form written once in StartId.
 */
#include "platform_sdk/level_report_ids.h"

namespace platform_sdk::level_ids {

std::string StartId(std::string_view prefix, int index) {
    return std::string(prefix) + "_" + std::to_string(index);
}
std::string FinishId(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}
std::string FindingFinishId(std::string_view prefix, int index) {
    return StartId(prefix, index);
}
std::string TimedStartId(int enterCount) {
    return StartId(kTimed, enterCount);
}
// An enterCount of 5 gives "a4", which pairs with the start id "a_4" of a round entered at 4.
std::string TimedFinishId(int enterCount) {
    return FinishId(kTimed, enterCount - 1);
}
std::string UnlockId(int totalLevelCounts) {
    return std::to_string(totalLevelCounts);
}

}  // namespace platform_sdk::level_ids
