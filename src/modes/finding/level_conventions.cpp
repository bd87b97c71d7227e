/*
 * Checks a hidden-object level against its item names and returns what it finds as lines of text.
 * The name list comes first, for repeats and length, then the level object, then the scene object
 * of each distinct name. A breach does not end the check, so one run can report several.
 */
#include "modes/finding/level_conventions.h"

#include <fmt/format.h>

#include <set>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/senders/pointer_event_sender.h"
#include "modes/finding/finding_game_root_script.h"

namespace modes {

namespace {

// Searches below `o`, not `o` itself, depth first: a match deep under an earlier child wins over
// one directly under a later child.
const engine::Object* FindTagged(const engine::Object& o, const std::string& name) {
    for (const auto& child : o.children()) {
        if (child->name() == name) return child.get();
        if (const engine::Object* deeper = FindTagged(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> FindingLevelProblems(const std::vector<std::string>& itemNames, int maxItemCount,
                                              const engine::Object& level, bool bigMap) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const std::string& name : itemNames)
        if (!seen.insert(name).second) problems.push_back("the item name '" + name + "' is used twice");
    if (static_cast<int>(itemNames.size()) > maxItemCount)
        problems.push_back(std::to_string(itemNames.size()) + " items, more than the " + std::to_string(maxItemCount) +
                           " a level may have");
    if (bigMap && !level.Get<engine::render::SpriteRenderer>())
        problems.push_back("the level object '" + level.name() + "' has no sprite for the map");
    // Walks the set rather than the list, so a name used twice has its object checked once, and
    // these lines come in name order.
    for (const std::string& name : seen) {
        const std::string objectName = bigMap ? std::string(kBigMapItemTag) + name : name;
        const engine::Object* item = bigMap ? FindTagged(level, objectName) : level.Child(objectName);
        if (!item) {
            problems.push_back(fmt::format("the item '{}' has no object named '{}'", name, objectName));
            // Without an object the three component checks below have nothing to look at.
            continue;
        }
        if (!item->Get<engine::physics::Collider2D>()) problems.push_back("'" + objectName + "' has no collider");
        if (!item->Get<engine::render::SpriteRenderer>()) problems.push_back("'" + objectName + "' has no sprite");
        if (!item->Get<framework::PointerEventSender>())
            problems.push_back("'" + objectName + "' has no pointer-event sender");
    }
    return problems;
}

}  // namespace modes
