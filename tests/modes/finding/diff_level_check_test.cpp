// The conventions of a spot-the-difference level, on a small level built in code: a sound one passes, and
// each way of breaking it is reported with the level's name.
#include "modes/finding/diff_level_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "modes/finding/diff_game_item_script.h"

namespace modes {
namespace {

// Each call makes a separate sprite with nothing but a size set, so clearing the sprite of one
// item leaves the picture and the other items with theirs.
engine::render::SpritePtr Sprite() {
    auto s = std::make_shared<engine::render::Sprite>();
    s->size = {80, 60};
    return s;
}

// A sound level in two halves that must agree: the list of differences in info and the objects
// under picture. Add fills both in the same order, so index 0 is 'cup' and index 1 is 'hat' in the
// list and among the children, which the breakages below rely on when they reach in by index.
struct Level {
    data::DiffGameLevelInfo info;
    std::unique_ptr<engine::Object> picture = engine::Object::Make("picture");

    Level() {
        info.name = "找不同_测试";
        // The root needs a sprite of its own besides those on its children; the "no picture" case
        // clears this one.
        picture->Add<engine::render::SpriteRenderer>().sprite = Sprite();
        // The touch boxes are 0.8 wide and the objects stand 4 apart, so the two boxes start well
        // clear of each other.
        Add("cup", {-2, 0});
        Add("hat", {2, 0});
    }
    // Lists a difference and builds its matching object under one name, with a sprite, a touch box
    // and the item script. Taking any one of these away gives one of the breakages below.
    engine::Object& Add(const std::string& name, glm::vec2 at) {
        info.itemInfos.push_back({name, Sprite()});
        engine::Object& o = picture->CreateChild(name);
        o.SetLocalPosition(at);
        o.Add<engine::render::SpriteRenderer>().sprite = Sprite();
        o.Add<engine::physics::BoxCollider2D>().size = {0.8f, 0.8f};
        o.Add<DiffGameItemScript>();
        return o;
    }
};

TEST(DiffLevelCheck, ASoundLevelPasses) {
    // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
    // print the faults that were found.
    Level level;
    EXPECT_EQ(CheckDiffLevel(level.info, *level.picture), std::vector<std::string>{});
}

// One way to spoil a sound level, with the full text of the message it must produce.
struct Breakage {
    const char* what;
    std::function<void(Level&)> apply;
    const char* expected;
};

TEST(DiffLevelCheck, EachBrokenConventionIsReportedWithTheLevel) {
    const Breakage cases[] = {
        {"item without object",
         [](Level& l) {
             // Bypasses Add, so the list gains a name that has no object.
             l.info.itemInfos.push_back({"sock", Sprite()});
         },
         "level '找不同_测试': the difference 'sock' is not in the picture"},
        {"object without item", [](Level& l) { l.info.itemInfos.pop_back(); },
         "level '找不同_测试': the picture's 'hat' is no difference of the level"},
        {"name used twice",
         [](Level& l) {
             // The second 'cup' stands at (0, 2), away from both others, so its touch box adds no
             // overlap to the repeated name.
             l.Add("cup", {0, 2});
         },
         "level '找不同_测试': the difference 'cup' is listed twice"},
        {"no sprite", [](Level& l) { l.info.itemInfos[0].itemSprite = nullptr; },
         "level '找不同_测试': the difference 'cup' has no sprite"},
        {"no collider", [](Level& l) { l.picture->ChildAt(1).Get<engine::physics::BoxCollider2D>()->Destroy(); },
         "level '找不同_测试': the difference 'hat' takes no touches"},
        {"no item script", [](Level& l) { l.picture->ChildAt(0).Get<DiffGameItemScript>()->Destroy(); },
         "level '找不同_测试': the difference 'cup' carries no DiffGameItemScript"},
        {"overlapping",
         [](Level& l) {
             // Moves 'hat' to 0.5 right of and 0.2 above 'cup'. Both offsets are smaller than the
             // 0.8 box side, so the boxes share an area of 0.3 by 0.6.
             l.picture->ChildAt(1).SetLocalPosition({-1.5f, 0.2f});
         },
         "level '找不同_测试': the differences 'cup' and 'hat' take touches at the same place"},
        {"no picture", [](Level& l) { l.picture->Get<engine::render::SpriteRenderer>()->sprite = nullptr; },
         "level '找不同_测试': the picture's root draws no picture"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since apply changes the level for good.
        Level level;
        c.apply(level);
        auto faults = CheckDiffLevel(level.info, *level.picture);
        // Looks for the expected message among all faults, because one breakage may break more
        // than one convention.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.expected), faults.end())
            << c.what << ": " << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace modes
