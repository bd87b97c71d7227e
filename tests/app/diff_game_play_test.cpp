// Spot the difference played through the whole game by touches: every level to its end, a level left half
// done and picked up after a restart, the magnifier, zooming and panning, and the camera on a tall screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/diff_driver.h"
#include "app/level_end_driver.h"
#include "app/session_fixture.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/text/text_widget.h"
#include "engine/ui/slider.h"
#include "framework/messages/event_message.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"
#include "modes/finding/diff_game_item_script.h"
#include "modes/finding/diff_game_root_script.h"
#include "modes/finding/diff_rules.h"

namespace app {
namespace {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;
using modes::DiffGameItemScript;
using modes::DiffGameRootScript;

// Each test calls Start to reach the home screen and then Enter to open a level; the other helpers
// read the live session and need both done first. Gestures go through DiffDriver, while results
// are read from three places that must agree: the level's statics, the saved stats and the
// messages collected in heard.
class DiffGamePlay : public testing::GameRun {
protected:
    // A test may call this again after End, to play on from the same save. The listener hangs on
    // the new runtime's lifetime, so each session needs its own, and heard keeps what earlier
    // sessions put there. An ASSERT that fails here leaves only Start, not the test that called
    // it.
    void Start(glm::ivec2 screen = {720, 1280}) {
        SessionOptions o = Options();
        o.screen = screen;
        Begin(std::move(o));
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        rt().broker().Receive<EventMessage>().Subscribe(rt().lifetime(), [this](const EventMessage& m) {
            // FGComplete is kept whatever its FGType is; a message of another type is kept only
            // when it is marked ItemDiff. The other level kinds' finds and ends therefore never
            // enter the counts.
            if (m.FGType == FindingType::ItemDiff || m.type == EventType::FGComplete) heard.push_back(m);
        });
    }
    engine::Runtime& rt() { return session->runtime(); }
    data::StatsManager& stats() { return data::StatsManager::Of(rt()); }
    DiffGameRootScript::Statics& level() { return DiffGameRootScript::Statics::Of(rt()); }

    // A missing list gives an empty vector, so a test that checks the size fails with a plain
    // message instead of dereferencing null.
    std::vector<std::shared_ptr<data::DiffGameLevelTitleInfo>> Titles() {
        auto list = data::DiffGameTitleSetting::Instance(rt());
        return list ? list->titles : decltype(list->titles){};
    }

    /// As a level cell does; then waits until the pictures have settled at rest.
    void Enter(const std::string& scene) {
        // The title has to be found before anything else: it becomes the current level, names the
        // scene and tells WaitForLevel which level's pictures to wait for.
        auto title = data::FindTitleOfScene(rt(), scene);
        ASSERT_TRUE(title) << scene;
        data::LevelTitleInfo::currentLevel(rt()) = title;
        ASSERT_TRUE(framework::SceneManagementSystem::EnterScene(rt(), scene));
        WaitForLevel(*title);
    }
    // Built afresh on each call from the current driver, so no wrapper outlives a restart of the
    // session.
    testing::DiffDriver Finger() { return testing::DiffDriver(*driver); }
    void WaitForLevel(const data::LevelTitleInfo& title) { Finger().WaitForLevel(title); }
    glm::vec2 ScreenOf(glm::vec2 world) { return Finger().ScreenOf(world); }
    engine::Object& Spot(const std::string& name, int copy) { return Finger().Spot(name, copy); }
    void TapSpot(const std::string& name, int copy) { Finger().TapSpot(name, copy); }
    // Counts since heard was last cleared, which only the test itself does; without a clear the
    // number spans every level entered so far.
    int Heard(EventType type) {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [type](auto& m) { return m.type == type; }));
    }
    /// Found markers now in the pictures (one per copy and find).
    int Markers() {
        // Walks picture, then difference, then the difference's children, and adds one for each
        // child named "found". One find marked in both pictures counts 2, so three finds give 6. A
        // level must be on the screen, as both pictures are dereferenced.
        int n = 0;
        for (engine::Object* copy : {level().tr1.get(), level().tr2.get()})
            for (const auto& spot : copy->children())
                for (const auto& child : spot->children()) n += child->name() == "found";
        return n;
    }
    // The badge is absent while the video mark stands in its place; the placeholder text makes a
    // comparison then fail readably rather than throw.
    std::string BarKeyCount() {
        engine::Object* o = driver->Find("DiffGameBottomPanel/bar/btnTip/badge/count");
        return o ? o->Require<engine::text::Text>().text : "<no count>";
    }
    // The text reads found, slash, total, such as "3/5" with three of five differences found.
    std::string BarText() {
        engine::Object* o = driver->Find("DiffGameBottomPanel/bar/count");
        return o ? o->Require<engine::text::Text>().text : "<no bar>";
    }
    void FinishLevel(const char* finishButton, const std::function<bool()>& done) {
        EXPECT_TRUE(testing::FinishLevel(*driver, finishButton, done)) << "the level's end came to a close";
    }
    void CloseEndPages() { EXPECT_TRUE(testing::CloseEndPages(*driver)) << "the level's end came to a close"; }

    std::vector<EventMessage> heard;
};

// Only the first level is entered directly. Each later one is reached through the finish panel's
// next button, so the test also proves that the levels lead on to one another in list order.
TEST_F(DiffGamePlay, EveryLevelPlaysToItsEndByTouchInBothPictures) {
    Start();
    auto titles = Titles();
    ASSERT_EQ(titles.size(), 6u);
    Enter(titles.front()->levelSceneName);
    int hammerLevels = 0;
    for (std::size_t n = 0; n < titles.size(); ++n) {
        const auto& title = titles[n];
        SCOPED_TRACE(title->levelSceneName);
        // Cleared before the level is played, so the exact counts below belong to this level
        // alone. The previous round has already waited for its own FGEnd, so that message cannot
        // slip into this one.
        heard.clear();
        // Enter has already waited for the first level; the others come up by themselves after the
        // finish panel and are awaited here.
        if (n > 0) WaitForLevel(*title);
        auto game = level().currentGame;
        const int total = static_cast<int>(game->itemInfos.size());
        // The list's levels hold from five to ten differences, both ends included.
        EXPECT_GE(total, 5);
        EXPECT_LE(total, 10);
        EXPECT_EQ(BarText(), "0/" + std::to_string(total));
        Finger().FindAll();

        EXPECT_EQ(Heard(EventType::FGTargetFind), total);
        // The messages, the running count and the saved records are checked separately, since a
        // find has to reach all three. Each saved entry is the name of a difference.
        EXPECT_EQ(stats().FGFoundTargetCount, total);
        EXPECT_EQ(stats().GetFGItemInfo<std::string>(FindingType::ItemDiff, game->name).size(),
                  static_cast<std::size_t>(total));
        EXPECT_EQ(BarText(), std::to_string(total) + "/" + std::to_string(total));
        // Every find is marked in both copies: a level with five differences ends with ten
        // markers.
        EXPECT_EQ(Markers(), 2 * total);
        CloseEndPages();
        EXPECT_EQ(title->star(), 3);
        if (title->isHammerLevel) {
            ++hammerLevels;
            EXPECT_TRUE(stats().isDiffGameGetHammer(game->name));
        }
        // On from the finish panel, as a player goes (after the last level it leads home).
        FinishLevel(testing::kFinishNext, [this] { return Heard(EventType::FGEnd) > 0; });
        // The wait above stops at the first FGEnd. Two more frames give a second one the chance to
        // be heard before the count is compared with exactly 1.
        driver->Frames(2);
        EXPECT_EQ(Heard(EventType::FGEnd), 1) << "the level has ended";
        EXPECT_FALSE(driver->Find("LevelFinishPanel/window")) << "the panel went with its level";
    }
    // Fixes how many levels took the hammer branch, so its check cannot drop out unnoticed when
    // the list changes.
    EXPECT_EQ(hammerLevels, 2);
    // An error logged on the way fails the test even if every level seemed to play correctly.
    EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{});
}

// The finds are made in the order 2, 0, 4 and in both pictures, so a resume that merely followed
// the level's own order would be noticed.
TEST_F(DiffGamePlay, ALevelLeftHalfDoneResumesWithItsMarksAfterARestart) {
    Start();
    const std::string scene = Titles().at(1)->levelSceneName;
    Enter(scene);
    auto game = level().currentGame;
    TapSpot(game->itemInfos[2].name, 0);
    TapSpot(game->itemInfos[0].name, 1);
    // Leaving at once after a find still keeps it: the save is written at the tap.
    driver->Tap(ScreenOf(Spot(game->itemInfos[4].name, 0).WorldPosition()));
    // Two frames are far less than a find's animation is normally given, so nothing that runs
    // later can be what saves the third find.
    driver->Frames(2);
    End();

    Start();
    Enter(scene);
    // In the order of finding, not of the level's list, because completeSet is compared element by
    // element.
    const std::vector<std::string> expected{game->itemInfos[2].name, game->itemInfos[0].name, game->itemInfos[4].name};
    EXPECT_EQ(level().completeSet, expected);
    // Three finds times two pictures.
    EXPECT_EQ(Markers(), 6) << "every saved find is marked in both pictures";
    EXPECT_EQ(stats().FGFoundTargetCount, 3);
    EXPECT_EQ(BarText(), "3/" + std::to_string(game->itemInfos.size()));
    auto* slider = driver->Find("DiffGameBottomPanel/bar/progress")->Get<engine::ui::Slider>();
    // The bar shows the found share: with five differences it would stand at 3 / 5 = 0.6 as soon
    // as the level is ready.
    EXPECT_FLOAT_EQ(slider->value(), 3.f / static_cast<float>(game->itemInfos.size())) << "at once, not climbing";

    // A found one tapped again is a miss: it changes nothing and locks the pictures for a while.
    TapSpot(game->itemInfos[2].name, 0);
    ASSERT_TRUE(driver->Find("DiffGame/miss")) << "the miss marker shows at the tap";
    // This difference is still unfound, so only the lock can keep the set at three.
    TapSpot(game->itemInfos[1].name, 0);
    EXPECT_EQ(level().completeSet.size(), 3u) << "taps during the lock are not judged";
    // Long enough for the lock to run out and its marker to go. The same tap is then repeated and
    // counts, which shows that the earlier one failed because of the lock and not because of its
    // place.
    driver->Wait(1.5);
    EXPECT_FALSE(driver->Find("DiffGame/miss"));
    TapSpot(game->itemInfos[1].name, 0);
    EXPECT_EQ(level().completeSet.size(), 4u);
}

TEST_F(DiffGamePlay, AButtonsClickOrATapBesideTheDifferencesChangesNothing) {
    Start();
    Enter(Titles().at(0)->levelSceneName);
    // Published straight to the broker under a button's name, with no touch behind it. The level
    // hears every PointerClick, so it must tell a click on some other control from a tap on its
    // pictures and not punish it as a miss.
    EventMessage elsewhere;
    elsewhere.type = EventType::PointerClick;
    elsewhere.senderName = "btnBack";
    rt().broker().Publish(elsewhere);
    driver->Frames(2);
    EXPECT_FALSE(driver->Find("DiffGame/miss"));
    // The frames' corner shows only wallpaper in every level.
    auto* frame = driver->Find("DiffGame/frame1");
    ASSERT_TRUE(frame);
    // An offset in world units from the frame's position: 2.9 to the left and 1.5 up.
    glm::vec2 corner = frame->WorldPosition() + glm::vec2(-2.9f, 1.5f);
    driver->Tap(ScreenOf(corner));
    driver->Frames(2);
    engine::Object* miss = driver->Find("DiffGame/miss");
    ASSERT_TRUE(miss);
    // The point went from world to screen and back through the tap, hence a small tolerance
    // instead of equality.
    EXPECT_NEAR(glm::distance(miss->WorldPosition(), corner), 0, 0.02f) << "the miss shows where the finger was";
    // A miss must leave both the live set and the saved record empty.
    EXPECT_TRUE(level().completeSet.empty());
    EXPECT_TRUE(stats().GetFGItemInfo<std::string>(FindingType::ItemDiff, level().currentGame->name).empty());
}

TEST_F(DiffGamePlay, TheMagnifierSpendsAKeyOnlyWhileSomethingIsLeftToFind) {
    Start();
    Enter(Titles().at(0)->levelSceneName);
    auto game = level().currentGame;
    // The key count is compared with this starting value, so the test does not depend on how many
    // keys a new player is given, only on there being at least one.
    const int keys = stats().GetItemCount(data::ItemType::Key);
    ASSERT_GT(keys, 0);

    driver->TapObject("DiffGameBottomPanel/bar/btnTip");
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), keys - 1);
    ASSERT_TRUE(driver->Find("TipPanel")) << "the tip points at the first difference";
    // The tip's cut-out lies over the difference in the second picture: tapping there finds it.
    driver->Tap(ScreenOf(Spot(game->itemInfos[0].name, 1).WorldPosition()));
    driver->Wait(1.5);
    EXPECT_EQ(level().completeSet, std::vector<std::string>{game->itemInfos[0].name});

    // Starts after the difference already found and stops before the last: with five differences
    // it taps 1, 2 and 3 and leaves 4 for the tap below.
    for (std::size_t i = 1; i + 1 < game->itemInfos.size(); ++i) TapSpot(game->itemInfos[i].name, 0);
    // The last one found, and at once the magnifier, before the level's end comes up: nothing is left to
    // point at, and that costs nothing.
    driver->Tap(ScreenOf(Spot(game->itemInfos.back().name, 0).WorldPosition()));
    // Read anew instead of assumed to be keys - 1, so the check below concerns this one press of
    // the magnifier only.
    const int before = stats().GetItemCount(data::ItemType::Key);
    // With no key left the magnifier offers a video, and an unchanged count would prove nothing.
    ASSERT_GT(before, 0);
    driver->TapObject("DiffGameBottomPanel/bar/btnTip");
    driver->Wait(1);
    EXPECT_EQ(DiffGameRootScript::RemainItemsCount(rt()), 0);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), before) << "nothing left to point at costs nothing";
    EXPECT_FALSE(driver->Find("TipPanel/background"));
}

TEST_F(DiffGamePlay, WithNoKeyTheMagnifierOffersAVideoThatGrantsOne) {
    Start();
    Enter(Titles().at(0)->levelSceneName);
    // Spends the whole stock, whatever its size, which makes the exact count of 1 after the video
    // meaningful.
    stats().UseItem(data::ItemType::Key, stats().GetItemCount(data::ItemType::Key), "test");
    driver->Frames(2);
    EXPECT_TRUE(driver->Find("DiffGameBottomPanel/bar/btnTip/video")) << "the video mark in place of the count";
    EXPECT_FALSE(driver->Find("DiffGameBottomPanel/bar/btnTip/badge/count"));

    driver->TapObject("DiffGameBottomPanel/bar/btnTip");
    // Waits out the host's reward video and one second more for the grant and its page.
    driver->Wait(host::DesktopHost::kRewardSeconds + 1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Key), 1);
    ASSERT_TRUE(driver->Find("GetItemPanel/window")) << "the key is shown as received";
    EXPECT_FALSE(driver->Find("TipPanel/background")) << "a video buys a key, not a hint";
    driver->Frames(2);
    // With a key in stock again the bar swaps the video mark back for the count.
    EXPECT_FALSE(driver->Find("DiffGameBottomPanel/bar/btnTip/video"));
    EXPECT_EQ(BarKeyCount(), "1");
}

TEST_F(DiffGamePlay, TwoFingersZoomBothPicturesAndOneFingerPansThemToAFarDifference) {
    Start();
    Enter(Titles().at(0)->levelSceneName);
    engine::Object& tr1 = *level().tr1;
    engine::Object& tr2 = *level().tr2;
    glm::vec2 centre = ScreenOf(driver->Find("DiffGame/frame1")->WorldPosition());

    // The fingers start 80 pixels apart, 40 on each side of the frame's centre, and after ten
    // steps of 8 stand 120 on each side, 240 apart. The second lands a frame after the first, as
    // real fingers do.
    driver->Down(0, centre - glm::vec2(40, 0));
    driver->Frames(1);
    driver->Down(1, centre + glm::vec2(40, 0));
    driver->Frames(2);
    for (int step = 1; step <= 10; ++step) {
        driver->Move(0, centre - glm::vec2(40 + 8 * step, 0));
        driver->Move(1, centre + glm::vec2(40 + 8 * step, 0));
        driver->Frames(1);
    }
    driver->Up(0);
    driver->Up(1);
    driver->Frames(2);
    EXPECT_FLOAT_EQ(tr1.local().scale.x, modes::kDiffMaxScale) << "twice the distance, clamped at full size";
    // Compared exactly: both pictures must carry the same transform, or a difference would no
    // longer lie at the same place in each.
    EXPECT_EQ(tr2.local().scale, tr1.local().scale);

    // The teapot sits far left: drag the pictures right to bring it into the frame, past the limit.
    glm::vec2 from = centre + glm::vec2(-100, 0);
    driver->Down(0, from);
    driver->Frames(1);
    for (int step = 1; step <= 20; ++step) {
        // Twenty steps of 20 pixels make a drag of 400 to the right, more than the picture may
        // travel, so its final position shows the limit.
        driver->Move(0, from + glm::vec2(20.f * step, 0));
        driver->Frames(1);
    }
    driver->Up(0);
    driver->Frames(2);
    EXPECT_NEAR(tr1.local().position.x, 3.1f, 1e-4f) << "kept inside the picture";
    EXPECT_EQ(tr2.local().position, tr1.local().position);

    const std::string teapot = level().currentGame->itemInfos[0].name;
    glm::vec2 at = ScreenOf(Spot(teapot, 0).WorldPosition());
    // The difference must have come onto the screen before the tap, or a failed find would say
    // nothing about panning.
    EXPECT_GT(at.x, 0);
    TapSpot(teapot, 0);
    // One entry and no more: the pinch and the drag before it found nothing of their own.
    EXPECT_EQ(level().completeSet, std::vector<std::string>{teapot});
}

TEST_F(DiffGamePlay, ATallScreenWidensTheCameraForTheLevelOnly) {
    Start({1080, 2340});
    auto cameras = engine::physics::CamerasTopFirst(rt().root());
    // Read at home, before any level has touched the camera, and compared again at the end.
    const float before = cameras.front()->orthographicSize;
    auto titles = Titles();
    Enter(titles.at(0)->levelSceneName);
    EXPECT_FLOAT_EQ(cameras.front()->orthographicSize, DiffGameRootScript::kNarrowCameraSize);
    // Straight on to the next level: still wide, and the next level's pictures are the only ones registered.
    Enter(titles.at(1)->levelSceneName);
    EXPECT_FLOAT_EQ(cameras.front()->orthographicSize, DiffGameRootScript::kNarrowCameraSize);
    // Two objects for each name, one in each picture. Objects of the level just left that were
    // still registered under a shared name would raise the number.
    for (const auto& info : level().currentGame->itemInfos)
        EXPECT_EQ(DiffGameItemScript::Registry::Of(rt()).ObjectsOf(info.name).size(), 2u) << info.name;
    ASSERT_TRUE(framework::SceneManagementSystem::EnterScene(rt(), "Main_普通寻物"));
    ASSERT_TRUE(UntilHome());
    driver->Frames(3);
    EXPECT_FLOAT_EQ(cameras.front()->orthographicSize, before);
    // Nothing was finished, yet each level left announces its end once: the first on the way to
    // the second, the second on the way home.
    EXPECT_EQ(Heard(EventType::FGEnd), 2);
}

}  // namespace
}  // namespace app
