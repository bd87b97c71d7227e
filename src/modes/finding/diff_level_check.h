#pragma once
// The conventions a spot-the-difference level keeps, checked on its data and on a built copy of its
// picture (hooks need not have run): the picture's root draws the picture; every direct child is one
// difference, named like exactly one item info, with a sprite, a collider and a DiffGameItemScript; item
// names are unique and each has a sprite; and no two differences take touches at the same place, or one
// tap would be judged as whichever came first.
//
// The play screen logs these when a level breaks them; the content test holds every shipped level to them.
#include <string>
#include <vector>

#include "data/catalogue/level_data.h"

namespace engine {
class Object;
}

namespace modes {

/// One line per fault, each naming the level; empty when the level keeps every convention.
std::vector<std::string> CheckDiffLevel(const data::DiffGameLevelInfo& level, const engine::Object& picture);

}  // namespace modes
