#pragma once
// The content conventions of a hidden-object level (see finding_game_root_script.h), as a check that names
// what a level breaks. The level content test runs it on every level of the two lists; a level author can
// run that test to check a new level.
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace modes {

/// One line per breach, empty when the level keeps the conventions: an item name used twice, more items
/// than maxItemCount, an item with no object (normal levels: a direct child of `level` named like it; big
/// maps: an object below it named "_Item_" + the name), an item object without a collider, a sprite or a
/// pointer-event sender, and on big maps a level object without the map's sprite.
std::vector<std::string> FindingLevelProblems(const std::vector<std::string>& itemNames, int maxItemCount,
                                              const engine::Object& level, bool bigMap);

}  // namespace modes
