/*
 * Compares a level's list of differences with the objects in its built picture and collects each
 * broken convention as a line of text. It first counts the names in the list, then walks the
 * picture's direct children, and finally compares the two counts, so both an unlisted object and
 * an absent one are reported.
 */
#include "modes/finding/diff_level_check.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "modes/finding/diff_game_item_script.h"

namespace modes {

namespace {

/// The collider's box in the picture's units (the difference's local box moved to its place).
struct Box {
    // The comparisons are strict, so boxes that only share an edge do not overlap: x ranges 0..1
    // and 1..2 are fine side by side.
    glm::vec2 min, max;
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// Position (2, 1), offset (0.5, 0), size (1, 1) and scale 2 give the centre (3, 1) and the box (2,
// 0)..(4, 2). The abs keeps min below max when a negative scale mirrors the object. Without a
// BoxCollider2D it returns false and leaves `out` untouched.
bool BoxOf(const engine::Object& child, Box& out) {
    const auto* box = child.Get<engine::physics::BoxCollider2D>();
    if (!box) return false;
    glm::vec2 scale{child.local().scale.x, child.local().scale.y};
    glm::vec2 centre = child.local().position + box->offset * scale;
    glm::vec2 half = glm::abs(box->size * scale) * 0.5f;
    out = {centre - half, centre + half};
    return true;
}

}  // namespace

std::vector<std::string> CheckDiffLevel(const data::DiffGameLevelInfo& level, const engine::Object& picture) {
    std::vector<std::string> faults;
    auto fault = [&](std::string what) { faults.push_back(fmt::format("level '{}': {}", level.name, what)); };

    const auto* drawn = picture.Get<engine::render::SpriteRenderer>();
    if (!drawn || !drawn->sprite) fault("the picture's root draws no picture");
    if (level.itemInfos.empty()) fault("it has no differences");

    std::map<std::string, int> infos;
    for (const auto& info : level.itemInfos) {
        // Testing for exactly 2 reports a repeated name once, even if it is listed three times.
        if (++infos[info.name] == 2) fault(fmt::format("the difference '{}' is listed twice", info.name));
        if (!info.itemSprite) fault(fmt::format("the difference '{}' has no sprite", info.name));
    }

    std::map<std::string, int> children;
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& child : picture.children()) {
        const std::string& name = child->name();
        ++children[name];
        if (!infos.count(name)) fault(fmt::format("the picture's '{}' is no difference of the level", name));
        const auto* sprite = child->Get<engine::render::SpriteRenderer>();
        if (!sprite || !sprite->sprite) fault(fmt::format("the difference '{}' draws nothing", name));
        if (!child->Get<engine::physics::Collider2D>())
            fault(fmt::format("the difference '{}' takes no touches", name));
        if (!child->Get<DiffGameItemScript>())
            fault(fmt::format("the difference '{}' carries no DiffGameItemScript", name));
        Box box;
        // A child with another kind of collider passes the touch check above but takes no part in
        // the overlap test.
        if (!BoxOf(*child, box)) continue;
        for (const auto& [other, otherBox] : boxes)
            if (box.Overlaps(otherBox))
                fault(fmt::format("the differences '{}' and '{}' take touches at the same place", other, name));
        // Added after the comparison, so a box is never tested against itself and each pair is
        // tested once.
        boxes.emplace_back(name, box);
    }
    for (const auto& [name, count] : infos) {
        // Counting before indexing avoids adding an empty entry to the map for a name with no
        // object.
        int found = children.count(name) ? children[name] : 0;
        if (found == 0) fault(fmt::format("the difference '{}' is not in the picture", name));
        if (found > 1) fault(fmt::format("the picture holds '{}' {} times", name, found));
    }
    return faults;
}

}  // namespace modes
