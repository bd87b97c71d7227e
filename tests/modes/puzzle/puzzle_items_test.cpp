// The rules of the puzzle items that are plain arithmetic, and the save contract of the kinds that switch
// objects, on detached objects (no runtime needed: nothing here runs a hook).
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "modes/puzzle/puzzle_game_root_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "modes/puzzle/puzzle_target_list.h"

namespace modes {
namespace {

// Inactive entries take the low 16 bits and active ones the high 16, each filled from its lowest
// bit. For 20 and 3, the first count is cut to 16 and gives 0xFFFF, the second gives 0x7 shifted
// up by 16, together 0x7FFFF.
TEST(PuzzleNormalItem, MaskCoversEverySlotAndNoMore) {
    struct Case {
        std::size_t inactive, active;
        unsigned mask;
    };
    const Case cases[] = {
        {0, 0, 0u},        {1, 0, 0x1u}, {0, 1, 0x10000u}, {16, 16, 0xFFFFFFFFu},  // the last active slot uses bit 31
        {20, 3, 0x7FFFFu},                                                         // entries past 16 are left out
    };
    // The cast makes the full mask compare as 0xFFFFFFFF whatever the signedness of the returned
    // type.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned>(NormalItemMask(c.inactive, c.active)), c.mask) << c.inactive << "/" << c.active;
}

// The holder carries the item under test and owns the objects it switches. objs points to them in
// the order they were made, so the pointers are good for as long as the holder keeps its children.
struct Switched : ::testing::Test {
    engine::Object holder{"holder"};
    std::vector<engine::Object*> objs;
    engine::Object& Make(const std::string& name, bool active) {
        engine::Object& o = holder.CreateChild(name);
        o.SetActive(active);
        objs.push_back(&o);
        return o;
    }
};

// Plays a save and a later visit on the same objects: change, store, put the scene back, then init
// and restore. The off list has 17 entries, one more than the mask has room for, and the extra one
// must stay as authored both times.
TEST_F(Switched, NormalItemRestoresItsSwitchesAndNeverTouchesExtraEntries) {
    auto& item = holder.Add<PuzzleGameNormalItem>();
    for (int k = 0; k < 17; ++k) item.InActiveObjs.emplace_back(&Make("off" + std::to_string(k), true));
    for (int k = 0; k < 16; ++k) item.ActiveObjs.emplace_back(&Make("on" + std::to_string(k), false));
    item.InitItem();
    item.ChangeStatus();
    const data::PGStatus saved = item.StoreStatus();
    EXPECT_TRUE(saved.actionStatus);
    EXPECT_TRUE(item.InActiveObjs[16]->activeSelf()) << "the 17th entry is ignored";
    EXPECT_TRUE(item.ActiveObjs[15]->activeSelf());

    // A fresh visit: everything back as authored, then the record applied.
    for (auto& o : item.InActiveObjs) o->SetActive(true);
    for (auto& o : item.ActiveObjs) o->SetActive(false);
    // Init comes before restore, the order in which the item is set up on a fresh visit.
    item.InitItem();
    item.RestoreStatus(saved);
    for (int k = 0; k < 16; ++k) {
        EXPECT_FALSE(item.InActiveObjs[static_cast<std::size_t>(k)]->activeSelf()) << k;
        EXPECT_TRUE(item.ActiveObjs[static_cast<std::size_t>(k)]->activeSelf()) << k;
    }
    EXPECT_TRUE(item.InActiveObjs[16]->activeSelf());
}

// Both objects start active and the item is never changed. Restoring that record must still switch
// the active list's object off, since it is to appear with the change, and leave the other one on.
TEST_F(Switched, NormalItemNeverChangedRestoresWithItsActiveObjectsOff) {
    auto& item = holder.Add<PuzzleGameNormalItem>();
    item.ActiveObjs.emplace_back(&Make("on", true));
    item.InActiveObjs.emplace_back(&Make("off", true));
    item.InitItem();
    item.RestoreStatus(item.StoreStatus());
    EXPECT_FALSE(item.ActiveObjs[0]->activeSelf());
    EXPECT_TRUE(item.InActiveObjs[0]->activeSelf());
}

// Walks three groups. Without a loop the steps go 0 to 1 (silent), 1 to 2 (one report), then stay
// at 2 (silent).
TEST_F(Switched, ToggleStepsReportsAndFallsBackToGroupZero) {
    auto& item = holder.Add<PuzzleGameToggleItem>();
    for (int g = 0; g < 3; ++g)
        item.statusObjs.push_back({{engine::Ref<engine::Object>(&Make("g" + std::to_string(g), true))}});
    int reports = 0;
    item.toggleEvent.Add([&] { ++reports; });
    item.InitItem();
    // All the groups were made active; InitItem is what leaves group 0 showing alone.
    EXPECT_TRUE(objs[0]->activeSelf());
    EXPECT_FALSE(objs[1]->activeSelf());
    item.ToggleStatus();
    EXPECT_EQ(reports, 0) << "only arriving at the last group reports without a loop";
    item.ToggleStatus();
    item.ToggleStatus();  // stays on its last group
    EXPECT_EQ(item.currentIndex, 2);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(objs[2]->activeSelf());

    data::PGStatus saved = item.StoreStatus();
    saved.status = 7;  // a level that lost groups since it was saved
    // Index 7 is out of range for three groups, so the toggle falls back to group 0 and hides
    // group 2, which was showing.
    item.RestoreStatus(saved);
    EXPECT_EQ(item.currentIndex, 0);
    EXPECT_TRUE(objs[0]->activeSelf());
    EXPECT_FALSE(objs[2]->activeSelf());

    item.isLoop = true;
    // Three looping steps go 0 to 1, to 2 and back to 0. They add 3 to the one earlier report, so
    // the total of 4 also shows that restoring reported nothing.
    item.ToggleStatus();
    item.ToggleStatus();
    item.ToggleStatus();
    EXPECT_EQ(item.currentIndex, 0);
    EXPECT_EQ(reports, 4) << "a looping toggle reports every step";
}

// Looping is on because that is the harder case: with a group count of zero there is no index to
// wrap round to. The step must leave the index at 0 and report nothing.
TEST(PuzzleToggleItem, WithoutGroupsAToggleDoesNothing) {
    engine::Object o{"switch"};
    auto& item = o.Add<PuzzleGameToggleItem>();
    item.isLoop = true;
    int reports = 0;
    item.toggleEvent.Add([&] { ++reports; });
    item.InitItem();
    item.ToggleStatus();
    EXPECT_EQ(item.currentIndex, 0);
    EXPECT_EQ(reports, 0);
}

// The door opens when the sender is the very item it names as its key. Another item or a null
// sender leaves it locked, and a second use of the key does not run the action again.
TEST(PuzzleItemUnlock, OnlyTheKeyUnlocksAndOnlyOnce) {
    engine::Object a{"key"}, b{"door"}, c{"other"};
    auto& key = a.Add<PuzzleGameBaseItem>();
    auto& other = c.Add<PuzzleGameBaseItem>();
    auto& door = b.Add<PuzzleGameBaseItem>();
    door.unlockItem = engine::Ref<PuzzleGameItemScript>(&key);
    int opened = 0;
    door.unlockAction.Add([&] { ++opened; });
    door.InitItem();
    EXPECT_FALSE(door.unlocked);
    door.Unlock(&other);
    door.Unlock(nullptr);
    EXPECT_FALSE(door.unlocked);
    door.Unlock(&key);
    door.Unlock(&key);
    EXPECT_TRUE(door.unlocked);
    EXPECT_EQ(opened, 1);

    key.InitItem();  // no key of its own: unlocked from the start, and an empty sender matches
    EXPECT_TRUE(key.unlocked);
}

// A shake is judged from the change between two readings in a row, not from a reading's own size.
// The rise of 0.5 is too small and the rise of 1.5 is enough.
TEST(PuzzleShakeItem, ARiseOnItsAxisShakesAFallDoesNot) {
    engine::Object o{"jar"};
    auto& item = o.Add<PuzzleGameShakeItem>();
    item.onlyOnce = true;
    int shakes = 0;
    item.shakeAction.Add([&] { ++shakes; });
    item.Read({2, 0, 0});  // before InitItem nothing is read
    EXPECT_EQ(shakes, 0);
    item.InitItem();
    item.Read({-2, 0, 0});
    // The rise of 3 on y would be large enough if that axis counted.
    item.Read({-1.5f, 3, 0});  // a rise of 0.5 on x, and y is not watched
    EXPECT_EQ(shakes, 0);
    item.Read({0, 0, 0});  // +1.5
    item.Read({-1, 0, 0});
    // A rise of 2, which would shake again if onlyOnce were not set.
    item.Read({1, 0, 0});  // once only
    EXPECT_EQ(shakes, 1);
    // The spent shake is part of the stored status: after the restore even a rise of 6, from -3 to
    // 3, does nothing.
    item.RestoreStatus(item.StoreStatus());
    item.Read({-3, 0, 0});
    item.Read({3, 0, 0});
    EXPECT_EQ(shakes, 1);
}

// List order decides, not nearness. Target 1 is about 0.42 away and within 0.5, so it wins
// although target 2 is just 0.1 away. Seen from z = 2 every target is at least 2 away, and the
// result is -1, as it is for an empty list.
TEST(PuzzleDragItem, FirstTargetWithinReachWins) {
    const std::vector<glm::vec3> targets = {{3, 0, 0}, {0.3f, 0.3f, 0}, {0.1f, 0, 0}};
    EXPECT_EQ(FirstTargetWithin(targets, {0, 0, 0}, 0.5f), 1);
    EXPECT_EQ(FirstTargetWithin(targets, {0, 0, 2}, 0.5f), -1) << "distance is judged in 3D";
    EXPECT_EQ(FirstTargetWithin({}, {0, 0, 0}, 0.5f), -1);
}

// An info matches when its name is contained in the object's name. 'ball_soccer' contains 'ball'
// (index 1) and equals index 2, so the earlier one is returned and repeated is set to show that a
// second matched. Putting a longer name after a shorter one it contains therefore hides it.
TEST(PuzzleTargetList, InfosMatchByContainedNameFirstWins) {
    const std::vector<data::PuzzleItemInfo> infos = {{"kite", {}}, {"ball", {}}, {"ball_soccer", {}}};
    bool repeated = false;
    EXPECT_EQ(MatchInfo(infos, "kite", repeated), 0);
    EXPECT_FALSE(repeated);
    EXPECT_EQ(MatchInfo(infos, "ball_soccer", repeated), 1);
    EXPECT_TRUE(repeated);
    EXPECT_EQ(MatchInfo(infos, "Kite", repeated), -1) << "names are case-sensitive";
}

// 100 lies within 300 of the start, 1000 lies within 300 of the end at 1200, and 600 is within 300
// of neither, so it is centred.
TEST(PuzzleTargetList, ScrollsToTheNearerEndOrCentres) {
    EXPECT_EQ(ScrollTargetFor(300, 100, 1200), ScrollTarget::Start);
    EXPECT_EQ(ScrollTargetFor(300, 1000, 1200), ScrollTarget::End);
    EXPECT_EQ(ScrollTargetFor(300, 600, 1200), ScrollTarget::Centre);
}

// Width over height decides: 0.5 and about 0.46 give 7.2, while 0.5625 and 0.75 keep the size
// passed in. The limit of one half itself counts as narrow.
TEST(PuzzleRoot, NarrowScreensZoomOut) {
    EXPECT_EQ(PuzzleGameRootScript::PlayCamSize({720, 1440}, 6.4f), 7.2f) << "exactly half as wide as tall";
    EXPECT_EQ(PuzzleGameRootScript::PlayCamSize({1080, 2340}, 6.4f), 7.2f);
    EXPECT_EQ(PuzzleGameRootScript::PlayCamSize({720, 1280}, 6.4f), 6.4f);
    EXPECT_EQ(PuzzleGameRootScript::PlayCamSize({768, 1024}, 6.4f), 6.4f);
}

// A parent comes before its children, and a whole branch is finished before the next sibling
// starts. The top object itself is not visited.
TEST(PuzzleRoot, WalksDepthFirstInPreOrder) {
    engine::Object top{"top"};
    engine::Object& a = top.CreateChild("a");
    a.CreateChild("a1").CreateChild("a1x");
    a.CreateChild("a2");
    top.CreateChild("b");
    std::string order;
    PuzzleGameRootScript::ForAllChild(top, [&](engine::Object& o) { order += o.name() + " "; });
    EXPECT_EQ(order, "a a1 a1x a2 b ");
}

}  // namespace
}  // namespace modes
