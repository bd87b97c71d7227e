// The hidden-object levels played as a player plays them: entered the way a level cell enters them, then
// driven by taps and drags on the screen alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/finding_driver.h"
#include "app/session_fixture.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/tip_panel_script.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_game_root_script.h"
#include "modes/finding/finding_item_strip.h"

namespace app {
namespace {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;

/// Seconds from entering a level until its intro zoom has ended.
constexpr double kIntroSeconds = 2.5;
/// Seconds until the end gift's cancel button shows.
constexpr double kGiftCancelSeconds = 2.5;
using testing::FindingDriver;
// Tied to the shared driver's constant, so a change of the find's timing is made in one place.
constexpr double kLandSeconds = testing::kFindLandSeconds;

// SetUp has already brought a session to the home screen and started the counters, so a test
// usually begins with Enter. A test that restarts the game must repeat End, Begin, UntilHome and
// Watch itself. Level objects come from the running session and have to be fetched again after
// each restart or change of level.
class FindingPlay : public testing::GameRun {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can take a session at
    // home for granted.
    void SetUp() override {
        Begin();
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        Watch();
    }

    engine::Runtime& rt() { return session->runtime(); }
    data::StatsManager& stats() { return data::StatsManager::Of(rt()); }

    /// Counts the level messages from now on.
    void Watch() {
        finds = completes = 0;
        // The subscription belongs to one session's broker, so Watch is called again after each
        // restart; every call sets the counters to zero and hangs the listener on a new lifetime.
        watch_ = std::make_unique<engine::Lifetime>();
        rt().broker().Receive<EventMessage>().Subscribe(*watch_, [this](const EventMessage& m) {
            if (m.type == EventType::FGTargetFind) ++finds;
            if (m.type == EventType::FGComplete) ++completes;
        });
    }

    /// As a level cell does: the title becomes current and its scene is entered.
    void Enter(const std::string& scene) {
        auto title = data::FindTitleOfScene(rt(), scene);
        ASSERT_TRUE(title) << scene;
        title->EnterLevel();
        // At most 600 frames: a scene that never arrives ends in the assertion below instead of
        // hanging the test.
        for (int i = 0; i < 600 && session->sceneName() != scene; ++i) driver->Frames(1);
        // The camera zooms during the intro, and a screen position worked out before it rests
        // would miss its item.
        driver->Wait(kIntroSeconds);
        ASSERT_EQ(session->sceneName(), scene);
    }

    // Throws where FindingDriver::Normal returns null, because the tests use the reference at
    // once. It is good only while this level stays on the screen.
    modes::FindingGameRootScript& Root() {
        engine::Object* o = driver->Find("FindingGameLevel");
        if (!o) throw std::runtime_error("no normal level on the screen");
        return o->Require<modes::FindingGameRootScript>();
    }
    modes::BSFindingGameRootScript& BigRoot() {
        engine::Object* o = driver->Find("BSFindingGameLevel");
        if (!o) throw std::runtime_error("no big map on the screen");
        return o->Require<modes::BSFindingGameRootScript>();
    }
    modes::FindingGameItemScrollViewInitScript& Strip() {
        return driver->Find("FindingGame_FindingItemScrollView")->Require<modes::FindingGameItemScrollViewInitScript>();
    }

    // Made anew on each call, so it works on the driver of the session now running.
    FindingDriver Finger() { return FindingDriver(*driver); }
    void ClosePages() { Finger().ClosePages(); }

    /// Taps an item where a finger would land on it (a partly covered item on its visible part).
    template <class R>
    void TapItem(R& root, const std::string& name) {
        // An open grant page would take the tap in place of the item. Unlike FindingDriver::Reach,
        // this never pans, so the item must already be in view. It does not check the result
        // either, since some tests tap in order to be refused.
        ClosePages();
        engine::Object* item = root.ItemObject(name);
        ASSERT_TRUE(item) << name;
        driver->Tap(driver->HitPoint(*item));
    }

    glm::vec2 OnScreen(glm::vec2 world) { return Finger().OnScreen(world); }
    template <class R>
    bool Found(R& root, const std::string& name) {
        // A name the level does not hold throws in the shared helper, so a misspelt item cannot
        // pass for an unfound one.
        return FindingDriver::Found(root, name);
    }

    // Takes the level's data name, "厨房", not its scene name, "Main_厨房".
    std::vector<data::FGStatus> Saved(FindingType type, const std::string& level) {
        return stats().GetFGItemInfo<data::FGStatus>(type, level);
    }

    int finds = 0;
    int completes = 0;

private:
    std::unique_ptr<engine::Lifetime> watch_;
};

// Goes past the last find to the level's completion, which comes only after the player has
// answered the end gift.
TEST_F(FindingPlay, TheKitchenPlaysToThreeStarsByTouch) {
    Enter("Main_厨房");
    auto& root = Root();
    ASSERT_EQ(root.itemDic().front().first, "07") << "the tutorial item leads the strip";
    const int total = static_cast<int>(root.itemDic().size());
    EXPECT_EQ(stats().FGTotalTargetCount, total);

    // The names are copied first, so the loop does not walk the level's dictionary while the taps
    // below run the game.
    std::vector<std::string> names;
    for (const auto& [name, item] : root.itemDic()) names.push_back(name);
    for (const std::string& name : names) {
        TapItem(root, name);
        driver->Wait(kLandSeconds);
        EXPECT_TRUE(Found(root, name)) << name;
    }
    EXPECT_EQ(finds, total);
    EXPECT_EQ(stats().FGFoundTargetCount, total);
    EXPECT_EQ(data::LevelTitleInfo::currentLevel(rt())->star(), 3);
    // The end gift comes first; the level completes once the player has answered it.
    ClosePages();
    // The cancel button shows some time after the gift itself, so looking for it at once would
    // fail.
    driver->Wait(kGiftCancelSeconds);
    ASSERT_TRUE(driver->Find("GetGameGift/window/buttons/btnCancel"));
    driver->TapObject("GetGameGift/window/buttons/btnCancel");
    driver->Wait(1);
    // One completion only, however many finds and pages came before it.
    EXPECT_EQ(completes, 1);
    // The records saved on disk must agree with the flags seen during play.
    for (const auto& s : Saved(FindingType::NormalItem, "厨房")) EXPECT_TRUE(s.isFoundStatus) << s.itemName;
}

/// Every level of the two lists, played to three stars by taps, the big map panned by a finger where an item
/// lies outside the view.
struct LevelCase {
    // The full scene name, "Main_" included, as the level lists spell it.
    const char* scene;
    // Chooses the controller: the two kinds of level have different root types and different root
    // objects.
    bool bigMap;
};

// Adds a parameter to FindingPlay, so each level is a test of its own with a fresh session, and
// one that fails does not stop the rest.
class EveryLevel : public FindingPlay, public ::testing::WithParamInterface<LevelCase> {
protected:
    template <class R>
    void PlayAll(R& root) {
        // The shared driver closes pages and drags the map towards items outside the view, which
        // TapItem does not do.
        Finger().FindAll(root);
        // One message for each item: a find announced twice, or not at all, shows here even if
        // every flag is right.
        EXPECT_EQ(finds, static_cast<int>(root.itemDic().size()));
    }
};

TEST_P(EveryLevel, PlaysToThreeStarsByTouch) {
    Enter(GetParam().scene);
    if (GetParam().bigMap)
        PlayAll(BigRoot());
    else
        PlayAll(Root());
    // The totals come from the stats and not from the item list, so they check the counting apart
    // from the flags.
    EXPECT_EQ(stats().FGFoundTargetCount, stats().FGTotalTargetCount);
    EXPECT_EQ(data::LevelTitleInfo::currentLevel(rt())->star(), 3);
}

/// The levels of the two lists, in list order.
const LevelCase kEveryLevel[] = {
    {"Main_厨房", false},      // kitchen
    {"Main_客厅", false},      // living room
    {"Main_玩具店", false},    // toy shop
    {"Main_面包房", false},    // bakery
    {"Main_工具屋", false},    // garden shed
    {"Main_浴室", false},      // bathroom
    {"Main_阁楼", false},      // attic
    {"Main_火车站", false},    // train station
    {"Main_沙滩", false},      // beach
    {"Main_画室", false},      // painter's studio
    {"Main_音乐教室", false},  // music room
    {"Main_阳光温室", false},  // greenhouse
    {"Main_集市", true},       // market (a big map)
    {"Main_游乐园", true},     // fairground (a big map)
    {"Main_雪后小镇", true},   // winter village (a big map)
    {"Main_阳光农场", true},   // farm (a big map)
};

// GoogleTest allows only ASCII letters, digits and underscores in a test's name, and the scene
// names hold Chinese characters, so the index stands in. It counts from 0 in table order: 0 is the
// kitchen, 12 the market.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(kEveryLevel),
                         [](const auto& info) { return std::to_string(info.index); });

// The table is fixed before any session exists, so it cannot be read from the level lists. This
// test compares the two, order included: first the everyday titles, then the big maps.
TEST_F(FindingPlay, ThePlayThroughTableNamesEveryLevelOfTheTwoLists) {
    std::vector<std::string> listed;
    for (const auto& title : data::FindingGameTitleSetting::Instance(rt())->titles)
        listed.push_back(title->levelSceneName);
    for (const auto& title : data::BSFindingGameTitleSetting::Instance(rt())->titles)
        listed.push_back(title->levelSceneName);
    std::vector<std::string> played;
    for (const LevelCase& c : kEveryLevel) played.push_back(c.scene);
    EXPECT_EQ(played, listed) << "add a new level's scene to kEveryLevel, in list order";
}

TEST_F(FindingPlay, AMissLocksTheTapsAndAFoundItemTappedAgainIsAMiss) {
    Enter("Main_厨房");
    auto& root = Root();
    // The wall beside the clock holds nothing.
    driver->Tap({90, 520});
    driver->Frames(2);
    EXPECT_TRUE(root.errorLock());
    ASSERT_TRUE(driver->Find("MissMarker"));
    // A good tap on an unfound item, so nothing but the lock can refuse it.
    TapItem(root, "07");
    EXPECT_FALSE(Found(root, "07")) << "taps are dropped while the lock is on";

    // Outlasts the lock. The same tap then succeeds, which shows that the earlier one was dropped
    // and not badly aimed.
    driver->Wait(1.6);
    EXPECT_FALSE(root.errorLock());
    EXPECT_FALSE(driver->Find("MissMarker"));
    TapItem(root, "07");
    EXPECT_TRUE(Found(root, "07"));
    driver->Wait(kLandSeconds);
    EXPECT_EQ(root.currentSortingOrder(), 12) << "the first find takes orders 10 and 11";
    TapItem(root, "07");
    driver->Frames(2);
    EXPECT_TRUE(root.errorLock()) << "a found item tapped again is a miss";
    // The second tap on the item was a miss and must not be announced as another find.
    EXPECT_EQ(finds, 1);
}

TEST_F(FindingPlay, TwoFingersZoomOneFingerPansAndTapsWaitForThePinch) {
    Enter("Main_厨房");
    engine::render::Camera* cam = modes::CameraController::cam(rt());
    ASSERT_FLOAT_EQ(cam->orthographicSize, modes::kIntroToSize);
    // The limits below are multiples of this size, which depends on the screen, so the checks hold
    // no fixed camera sizes.
    const float rest = modes::RestingCameraSize(rt().screen());
    // The fingers land 120 pixels apart, at 300 and 420. Six steps of 25 each bring them to 150
    // and 570, 420 apart or 3.5 times as far, which drives the zoom into its limit.
    driver->Down(0, {300, 600});
    driver->Frames(1);
    driver->Down(1, {420, 600});
    driver->Frames(1);
    for (int step = 1; step <= 6; ++step) {
        driver->Move(0, {300.f - 25 * step, 600});
        driver->Move(1, {420.f + 25 * step, 600});
        driver->Frames(1);
    }
    EXPECT_TRUE(modes::CameraController::StartScaling(rt()));
    EXPECT_FLOAT_EQ(cam->orthographicSize, modes::kPinchMin * rest) << "fingers far apart: zoomed in to the limit";

    // A tap that arrives during the pinch is dropped, whatever it hit.
    EventMessage tap;
    // Sent through the broker because both fingers are in use. Name and sender are those of a
    // real, unfound item, so only the pinch can be the reason for ignoring it.
    tap.type = EventType::PointerClick;
    tap.senderName = "07";
    tap.sender = *Root().ItemObject("07");
    rt().broker().Publish(tap);
    EXPECT_FALSE(Found(Root(), "07"));
    // Dropped means neither a find nor a miss: the lock must stay off as well.
    EXPECT_FALSE(Root().errorLock());

    driver->Up(0);
    driver->Up(1);
    // The zoom may go further while the fingers are down than it may stay: on release it eases
    // from kPinchMin to kSpringMin times the resting size, and this wait covers that.
    driver->Wait(0.5);
    EXPECT_FALSE(modes::CameraController::StartScaling(rt()));
    EXPECT_NEAR(cam->orthographicSize, modes::kSpringMin * rest, 1e-3f) << "springs back to half the resting size";

    // Zoomed in, the picture follows one finger.
    const glm::vec2 before = cam->object().WorldPosition();
    // Five steps of 20 drag the finger 100 pixels to the left, from 400 to 300. The camera moves
    // the other way, so its x has to grow.
    driver->Down(0, {400, 640});
    driver->Frames(1);
    for (int step = 1; step <= 5; ++step) {
        driver->Move(0, {400.f - 20 * step, 640});
        driver->Frames(1);
    }
    driver->Up(0);
    driver->Frames(1);
    EXPECT_GT(cam->object().WorldPosition().x, before.x + 0.3f) << "dragged left, the view moved right";
    EXPECT_FALSE(Root().errorLock()) << "a pan is not a tap";
}

TEST_F(FindingPlay, AHalfDoneLevelResumesAfterTheGameIsKilledOrRestarted) {
    Enter("Main_厨房");
    {
        auto& root = Root();
        // Waiting out each landing keeps the finds apart, so all three are complete before the
        // folder is copied.
        for (const char* name : {"07", "lemon", "ladle"}) {
            TapItem(root, name);
            driver->Wait(kLandSeconds);
        }
    }
    // A kill: the save folder as it is now, with the level still on the screen.
    support::TempDir killed;
    // Copied before End, so whatever an orderly exit writes is absent from the copy; the finds
    // must already be on disk by then. The lock file belongs to the running session and not to the
    // save, so it is left out.
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
        if (e.path().filename() != Session::kLockFile)
            std::filesystem::copy(e.path(), killed.path() / e.path().filename());
    End();

    // The same checks run on both folders: first the one that was closed in order, then the copy
    // taken as if the game had been killed.
    for (const std::filesystem::path& folder : {data.path(), killed.path()}) {
        SessionOptions options = Options();
        options.paths.data = folder;
        Begin(std::move(options));
        ASSERT_TRUE(UntilHome());
        // A new session has a new broker; without this, finds would stay 0 whatever happened.
        Watch();
        Enter("Main_厨房");
        auto& root = Root();
        for (const char* name : {"07", "lemon", "ladle"}) EXPECT_TRUE(Found(root, name)) << name << " in " << folder;
        // An unfound item shows that the load restores the saved flags and does not simply mark
        // everything.
        EXPECT_FALSE(Found(root, "whisk"));
        EXPECT_EQ(stats().FGFoundTargetCount, 3);
        // Found in an earlier visit: the found background from the start, and no find announced again.
        int foundCells = 0;
        // The strip is checked apart from the flags: a restored item must also look found in its
        // cell.
        for (const auto& cell : Strip().cellScripts())
            if (cell->currentItem()->found) {
                ++foundCells;
                EXPECT_EQ(cell->backImage->sprite, cell->itemFindedBack);
            }
        EXPECT_EQ(foundCells, 3);
        // Gives a late announcement the time a real find would take before the count is expected
        // to be still 0.
        driver->Wait(kLandSeconds);
        EXPECT_EQ(finds, 0);
        End();
    }
}

TEST_F(FindingPlay, SavedRecordsThatNameNoItemArePassedOver) {
    // SetUp has already started a session, and presets are handed over only at the start of one,
    // so it is ended and begun again.
    End();
    SessionOptions options = Options();
    options.presets.emplace_back(
        data::StatsManager::GetFGItemInfoPath(FindingType::NormalItem, "厨房"),
        R"([{"itemName": "ghost", "isFoundStatus": true}, {"itemName": "whisk", "isFoundStatus": true}])");
    Begin(std::move(options));
    ASSERT_TRUE(UntilHome());
    Watch();
    Enter("Main_厨房");
    EXPECT_TRUE(Found(Root(), "whisk"));
    // Only whisk counts: ghost is no item of the level and must not raise the total of finds.
    EXPECT_EQ(stats().FGFoundTargetCount, 1);
    EXPECT_EQ(Root().ItemObject("ghost"), nullptr);
    // Finding another item makes the level save again, which writes over the preset record.
    TapItem(Root(), "lemon");
    driver->Wait(kLandSeconds);
    const auto saved = Saved(FindingType::NormalItem, "厨房");
    // Each item has a record, found or not, so the size equals the item count; a surviving ghost
    // would make it one larger.
    EXPECT_EQ(saved.size(), Root().itemDic().size()) << "the next save holds the level's items only";
}

TEST_F(FindingPlay, AHammerFoundJustBeforeLeavingIsStillGranted) {
    Enter("Main_厨房");
    ASSERT_TRUE(data::LevelTitleInfo::currentLevel(rt())->isHammerLevel);
    // Starting from none makes the final count of 1 proof of this grant alone.
    ASSERT_EQ(stats().GetItemCount(data::ItemType::Hammer), 0);
    TapItem(Root(), "cheese_wedge");
    // Much shorter than the 1.2 seconds a find takes to land, so the level is left while the star
    // is still on its way.
    driver->Wait(0.3);
    data::FindTitleOfScene(rt(), "Main_客厅")->EnterLevel();
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Hammer), 1);
}

TEST_F(FindingPlay, TheMagnifierSpendsAKeyOnTheFirstUnfoundItemAndNoneWhenNothingIsLeft) {
    Enter("Main_厨房");
    const int keys = stats().GetItemCount(data::ItemType::Key);
    // Without a key the magnifier could not spend one, and the next check would fail for the wrong
    // reason.
    ASSERT_GT(keys, 0);
    driver->TapObject("FindingGame_FindingItemScrollView/btnTip");
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), keys - 1);
    auto* tip = framework::TipPanelScript::Instance(rt());
    ASSERT_TRUE(tip && tip->object().activeInHierarchy());
    // The tutorial item leads the strip, so it is the first unfound one.
    EXPECT_EQ(tip->targetName, "07");
    // The spotlighted item is found by a tap through the spotlight.
    driver->Tap(OnScreen(Root().ItemObject("07")->WorldPosition()));
    driver->Wait(kLandSeconds);
    EXPECT_TRUE(Found(Root(), "07"));

    // The flags are set by hand to reach the state with nothing left; no find is announced for
    // them, and the test looks at the magnifier only.
    for (const auto& [name, item] : Root().itemDic()) item->found = true;
    driver->Wait(kLandSeconds);
    // Pressed directly on its script, so the check concerns the decision to spend a key and not
    // the aim of a finger.
    Strip().tip().Press();
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), keys - 1) << "nothing left to show: no key spent";
}

TEST_F(FindingPlay, ACellOffersItsHintUntilTheNextReleaseAndAKeyPaysForIt) {
    Enter("Main_厨房");
    const int keys = stats().GetItemCount(data::ItemType::Key);
    // The second cell, not the first, so that a hint for the cell's own item cannot be mistaken
    // for the magnifier's first unfound one.
    auto& cell = *Strip().cellScripts().at(1);
    // A cell knows its item but the tip is compared by name, so the name is looked up by finding
    // the same item in the level's dictionary.
    const std::string name = [&] {
        for (const auto& [n, item] : Root().itemDic())
            if (item == cell.currentItem()) return n;
        return std::string();
    }();
    driver->Tap(driver->HitPoint(cell.object()));
    driver->Frames(2);
    EXPECT_TRUE(cell.TipButton->object().activeInHierarchy()) << "with keys held, the key offer shows";
    EXPECT_FALSE(cell.AdButton->object().activeInHierarchy());
    driver->Tap({360, 500});
    driver->Frames(2);
    EXPECT_FALSE(cell.TipButton->object().activeInHierarchy()) << "the next release anywhere closes it";
    // Opening and dismissing the offer is free; only pressing it costs a key.
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), keys);

    // The offer was closed above, so the cell has to be tapped again before its button can be
    // pressed.
    driver->Tap(driver->HitPoint(cell.object()));
    driver->Frames(2);
    driver->Tap(driver->HitPoint(cell.TipButton->object()));
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), keys - 1);
    auto* tip = framework::TipPanelScript::Instance(rt());
    ASSERT_TRUE(tip && tip->object().activeInHierarchy());
    EXPECT_EQ(tip->targetName, name);
}

TEST_F(FindingPlay, AfterThirtyIdleSecondsAHandPointsAtTheFirstUnfoundCell) {
    Enter("Main_厨房");
    auto& first = *Strip().cellScripts().at(0);
    // With the 2.5 seconds of the intro in Enter this makes 27.5 at most, still under thirty.
    driver->Wait(25);
    EXPECT_FALSE(first.handAnim->activeSelf());
    TapItem(Root(), "lemon");  // a find starts the count again
    // 26.2 seconds after the find, but more than 50 after entering: had the find not restarted the
    // count, the hand would be showing by now.
    driver->Wait(kLandSeconds + 25);
    EXPECT_FALSE(first.handAnim->activeSelf());
    // 32.2 seconds after the tap, just past the thirty, and early enough to catch the hand within
    // its three seconds.
    driver->Wait(6);
    EXPECT_TRUE(first.handAnim->activeSelf()) << "the tutorial item's cell, first in the strip";
    // 35.7 seconds after the tap, which is past both the thirty idle seconds and the three of the
    // hand.
    driver->Wait(3.5);
    EXPECT_FALSE(first.handAnim->activeSelf()) << "the hand shows for three seconds";
}

TEST_F(FindingPlay, AMiddleCellIsBroughtToTheMiddleOfTheStrip) {
    Enter("Main_厨房");
    auto& strip = Strip();
    // Enough cells that the middle one can reach the centre without the strip stopping at one of
    // its ends.
    ASSERT_GE(strip.cellScripts().size(), 8u);
    engine::Object& cell = strip.cellScripts().at(strip.cellScripts().size() / 2)->object();
    bool called = false;
    // The callback writes to a local variable, so the wait below must let the scroll finish before
    // the test returns.
    strip.OnSelect(cell, [&called] { called = true; });
    driver->Wait(0.6);
    EXPECT_TRUE(called);
    // Takes the centre of the rectangle and not the object's position, which would shift with the
    // pivot.
    auto centreX = [](engine::Object& o) {
        return o.World().Apply(o.Require<engine::RectTransform>().rect().center()).x;
    };
    engine::Object& view = strip.scrollRect->object();
    // The width is turned into world units like the centres, so the tolerance of a tenth of a cell
    // holds at any canvas scale.
    const float cellWidth = cell.World().ApplyVector({cell.Require<engine::RectTransform>().rect().size.x, 0}).x;
    EXPECT_NEAR(centreX(cell), centreX(view), cellWidth * 0.1f) << "the cell stands in the middle of the view";
}

TEST_F(FindingPlay, StraightOnToTheNextLevelLeavesCameraAndRecordsRight) {
    Enter("Main_厨房");
    TapItem(Root(), "07");
    driver->Wait(kLandSeconds);
    data::LevelTitleInfo::currentLevel(rt())->EnterNextLevel();
    // The same bounded wait as in Enter, which cannot be used here because it would enter the
    // level itself instead of following EnterNextLevel.
    for (int i = 0; i < 600 && session->sceneName() != "Main_客厅"; ++i) driver->Frames(1);
    driver->Wait(kIntroSeconds);
    ASSERT_EQ(session->sceneName(), "Main_客厅");
    // Two controllers at once would both hear the taps, so the old level must be gone completely.
    EXPECT_EQ(rt().root().GetAllInChildren<modes::FindingGameRootScript>().size(), 1u) << "the kitchen is gone";
    EXPECT_EQ(Root().currentGame->name, "客厅");
    // The counts must be those of the new level: the kitchen's single find may not carry over.
    EXPECT_EQ(stats().FGFoundTargetCount, 0);
    EXPECT_EQ(stats().FGTotalTargetCount, 12);
    EXPECT_FALSE(modes::CameraController::StartScaling(rt()));
    engine::render::Camera* cam = modes::CameraController::cam(rt());
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, modes::kIntroToSize) << "the new level's intro ran to its end";
    const auto kitchen = Saved(FindingType::NormalItem, "厨房");
    // Reading the kitchen's records after leaving it shows that the next level neither lost nor
    // overwrote them.
    EXPECT_EQ(std::count_if(kitchen.begin(), kitchen.end(), [](const auto& s) { return s.isFoundStatus; }), 1);

    // Home again: the camera as the home left it.
    data::LevelTitleInfo::currentLevel(rt())->BackToHome();
    ASSERT_TRUE(UntilHome());
    driver->Wait(1);
    // Size and position are both checked, since the level's zoom changes the one and its panning
    // the other.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.4f);
    EXPECT_EQ(cam->object().WorldPosition(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace app
