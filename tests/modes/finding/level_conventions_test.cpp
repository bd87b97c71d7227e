// The check that level authors rely on: each breach of the conventions is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/senders/pointer_event_sender.h"
#include "modes/finding/level_conventions.h"

namespace modes {
namespace {

/// A level object with items named `items` (direct children, or nested and tagged on big maps), each
/// complete unless it is listed in `bare`.
std::unique_ptr<engine::Object> Level(const std::vector<std::string>& items, bool bigMap,
                                      const std::set<std::string>& bare = {}) {
    auto level = engine::Object::Make("Level");
    // On a big map the root itself carries the map's sprite, which AMapNeedsItsSprite below leaves
    // out to provoke its message.
    if (bigMap) level->Add<engine::render::SpriteRenderer>();
    // Big map items sit one level deeper, under 'street', so finding them takes a search below the
    // direct children.
    engine::Object& parent = bigMap ? level->CreateChild("street") : *level;
    for (const std::string& name : items) {
        engine::Object& o = parent.CreateChild(bigMap ? "_Item_" + name : name);
        // A bare item still has its object under the right name but none of the three components,
        // so what is reported is a missing part and not a missing object.
        if (bare.count(name)) continue;
        o.Add<engine::render::SpriteRenderer>();
        o.Add<engine::physics::BoxCollider2D>();
        o.Add<framework::PointerEventSender>();
    }
    level->CreateChild("scenery");  // not an item: passed over
    return level;
}

// The same two items pass in both layouts: as plain direct children, and nested with the '_Item_'
// tag. The item list holds the untagged names in both cases.
TEST(FindingLevelProblems, AKeptLevelHasNone) {
    EXPECT_TRUE(FindingLevelProblems({"cup", "key"}, 12, *Level({"cup", "key"}, false), false).empty());
    EXPECT_TRUE(FindingLevelProblems({"cup", "key"}, 12, *Level({"cup", "key"}, true), true).empty());
}

TEST(FindingLevelProblems, NamesEachBreach) {
    // The list under test (items, max) is kept apart from the scene it is checked against
    // (objects, bare), so a case can make the two disagree.
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int max;
        std::vector<std::string> objects;
        std::set<std::string> bare;
        bool bigMap;
        std::string expected;
    };
    // In the map case objects is empty, so the scene has 'street' but no kite, and the message
    // must give the tagged name that was looked for. The bare case lacks a sprite and a sender
    // too, but its collider message is the one asked for.
    const Case cases[] = {
        {"twice", {"cup", "cup"}, 12, {"cup"}, {}, false, "the item name 'cup' is used twice"},
        {"too many", {"a", "b", "c"}, 2, {"a", "b", "c"}, {}, false, "3 items, more than the 2 a level may have"},
        {"no object", {"cup", "key"}, 12, {"cup"}, {}, false, "the item 'key' has no object named 'key'"},
        {"untagged on a map", {"kite"}, 12, {}, {}, true, "the item 'kite' has no object named '_Item_kite'"},
        {"bare", {"cup"}, 12, {"cup"}, {"cup"}, false, "'cup' has no collider"},
    };
    for (const Case& c : cases) {
        auto level = Level(c.objects, c.bigMap, c.bare);
        const auto problems = FindingLevelProblems(c.items, c.max, *level, c.bigMap);
        // Other problems may be reported beside the expected one without failing the case.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end()) << c.what;
    }
}

TEST(FindingLevelProblems, AMapNeedsItsSprite) {
    // Built by hand because Level would add the sprite. With no items listed, the missing sprite
    // is the one thing left to report.
    auto level = engine::Object::Make("Map");
    const auto problems = FindingLevelProblems({}, 12, *level, true);
    // An assertion that ends the test on failure, so that problems[0] is not read from an empty
    // list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "the level object 'Map' has no sprite for the map");
}

}  // namespace
}  // namespace modes
