// The home screens played by touches: the tabs between the five homes, the settings panel, the start
// panel's consent and the scrolling of each home's level list.
#include <gtest/gtest.h>

#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "data/sound/effect_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "host/desktop_host.h"
#include "meta/home/home_bars.h"
#include "meta/home_run.h"

namespace meta {
namespace {

using testing::HomeRun;

// A missing object reads as off, just like a toggle that is off, so a false result alone doesn't
// prove that the toggle is there.
bool IsOn(engine::driver::Driver& driver, const std::string& path) {
    engine::Object* o = driver.Find(path);
    return o && o->Require<engine::ui::Toggle>().isOn();
}

// The steps form one journey, and each starts in the home where the one before it ended. The
// return through the finding tab expects the big scenes only because the first step went there, so
// reordering the steps changes the expected scenes.
TEST_F(HomeRun, TabsLeadToTheFiveHomesAndRememberTheFindingOne) {
    BeginFixture();
    EXPECT_EQ(Scene(), kNormalFindingHomeScene);
    EXPECT_TRUE(IsOn(*driver, "tabs/tabFinding")) << "the first home selects its tab";
    EXPECT_TRUE(IsOn(*driver, "FindingSubBar/tabs/tabNormal"));
    EXPECT_EQ(Scene(), kNormalFindingHomeScene) << "selecting the current tab enters nothing";

    struct Step {
        const char* tap;
        const char* scene;
        const char* selected;
    };
    const Step steps[] = {
        {"FindingSubBar/tabs/tabBig", kBigSceneHomeScene, "FindingSubBar/tabs/tabBig"},
        {"BottomBar/tabs/tabDiff", kDiffHomeScene, "BottomBar/tabs/tabDiff"},
        {"BottomBar/tabs/tabPuzzle", kPuzzleHomeScene, "BottomBar/tabs/tabPuzzle"},
        {"BottomBar/tabs/tabTimed", kTimedHomeScene, "BottomBar/tabs/tabTimed"},
        // The finding tab goes back to the finding home shown last: the big scenes.
        {"BottomBar/tabs/tabFinding", kBigSceneHomeScene, "BottomBar/tabs/tabFinding"},
        {"FindingSubBar/tabs/tabNormal", kNormalFindingHomeScene, "FindingSubBar/tabs/tabNormal"},
    };
    for (const Step& step : steps) {
        driver->TapObject(step.tap);
        Settle();
        EXPECT_EQ(Scene(), step.scene) << "after " << step.tap;
        EXPECT_TRUE(IsOn(*driver, step.selected)) << step.scene << " selects its tab";
        // Compares both ways: the sub-bar must be present in the two finding homes and absent from
        // the others.
        EXPECT_EQ(driver->Find("FindingSubBar") != nullptr,
                  Scene() == kNormalFindingHomeScene || Scene() == kBigSceneHomeScene)
            << "only the finding homes carry the sub-bar";
    }
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

// Flips sound and vibration and leaves music alone, so a switch wired to the wrong setting would
// show up.
TEST_F(HomeRun, SettingsSwitchesMuteAndStayMutedAfterARestart) {
    BeginFixture();
    EXPECT_FALSE(driver->Find("SettingPanel/panel"));
    driver->TapObject("button_Setting");
    driver->Wait(0.5);
    ASSERT_TRUE(driver->Find("SettingPanel/panel")) << "the settings button opens the panel";
    engine::Runtime* rt = &session->runtime();
    ASSERT_FALSE(data::SoundManager::ESMute(*rt));

    driver->TapObject("rows/sound/switch");
    driver->TapObject("rows/vibration/switch");
    driver->Frames(2);
    EXPECT_TRUE(data::SoundManager::ESMute(*rt));
    EXPECT_FALSE(data::SoundManager::BGMute(*rt)) << "each switch sets only its own setting";
    EXPECT_TRUE(data::EffectManager::Of(*rt).ShakeMute);
    driver->TapObject("SettingPanel/panel/window/btnClose");
    driver->Wait(0.5);
    EXPECT_FALSE(driver->Find("SettingPanel/panel")) << "closed";

    // The game is ended and begun again with the same options, so what is read from here on must
    // have come from the save and not from memory.
    End();
    Begin(FixtureOptions());
    ASSERT_TRUE(UntilHome());
    driver->Frames(2);
    // The restart replaced the session, so the pointer to the old runtime is no longer valid and
    // has to be fetched anew.
    rt = &session->runtime();
    EXPECT_TRUE(data::SoundManager::ESMute(*rt)) << "saved";
    driver->TapObject("button_Setting");
    driver->Wait(0.5);
    // A switch that is on means muted: sound is on here because it was muted, and music is off
    // because it still plays.
    EXPECT_TRUE(IsOn(*driver, "rows/sound/switch")) << "the panel shows the saved state";
    EXPECT_FALSE(IsOn(*driver, "rows/music/switch"));
    driver->TapObject("rows/sound/switch");
    driver->Frames(2);
    EXPECT_FALSE(data::SoundManager::ESMute(*rt)) << "and switches back";
}

TEST_F(HomeRun, StartPanelAsksForConsentUntilItIsGiven) {
    // Begins without BeginFixture, after which the other tests can tap the home at once. Here the
    // consent panel has to be still waiting.
    Begin(FixtureOptions());
    ASSERT_TRUE(UntilHome());
    driver->Frames(2);
    ASSERT_TRUE(driver->Find("StartPanel/window/btnAgree")) << "a fresh game asks first";
    EXPECT_FALSE(session->host().IsAgreePrivacyPolicy());
    EXPECT_TRUE(driver->Find("StartPanel/window/uninstall")) << "the kefu switch is on in the desktop build";

    // The panel covers the home: a tap on a tab behind it enters nothing.
    driver->Tap(Centre("BottomBar/tabs/tabDiff"));
    // Gives a tap that got through the panel time to change the scene, so the check below can't
    // pass merely by coming too early.
    Settle();
    EXPECT_EQ(Scene(), kNormalFindingHomeScene);

    driver->TapObject("StartPanel/window/btnAgree");
    driver->Wait(0.5);
    EXPECT_TRUE(session->host().IsAgreePrivacyPolicy());
    EXPECT_FALSE(driver->Find("StartPanel/window")) << "agreeing closes the panel";

    End();
    Begin(FixtureOptions());
    ASSERT_TRUE(UntilHome());
    driver->Frames(2);
    EXPECT_FALSE(driver->Find("StartPanel/window")) << "given once, never asked again";
}

// The tab may be empty but not null, because the test reads its first character to decide whether
// to tap.
struct ListCase {
    const char* tab;   ///< tapped from the normal finding home; empty for that home itself
    const char* list;  ///< the list's object
};

// HomeRun is already a test fixture, so only the parameter interface is added. TestWithParam would
// bring in a second test base.
class HomeLists : public HomeRun, public ::testing::WithParamInterface<ListCase> {};

TEST_P(HomeLists, ScrollFromTheFirstCellToTheClosingCell) {
    BeginFixture();
    if (*GetParam().tab) {
        driver->TapObject(GetParam().tab);
        Settle();
    }
    driver->Wait(1);  // the list's scroll into view
    const std::string home = Scene();
    engine::Object* list = driver->Find(GetParam().list);
    ASSERT_TRUE(list);
    auto& view = list->Require<engine::ui::ScrollRect>();
    const float contentHeight = view.content->size().y;
    const float viewHeight = view.viewRect().size().y;
    // If the content fitted the view there would be nothing to scroll, and the checks of the top
    // and the end would say little.
    EXPECT_GT(contentHeight, viewHeight * 1.5f) << "the fixture lists are several screens long";
    // The normalized position runs from 1 at the top of the list to 0 at its end.
    EXPECT_NEAR(view.normalizedPosition().y, 1, 1e-3) << "the list comes to rest at its top";

    // Drag up three times, a finger's length each, then let it coast and settle.
    const glm::vec2 centre = driver->HitPoint(*list);
    // Each pass drags from offset 300 to offset -300 around the centre, in ten moves of 60 with a
    // frame after each. The small moves make the list follow the finger as in a real drag, and six
    // passes of up to 600 carry it to its end.
    for (int i = 0; i < 6; ++i) {
        driver->Down(0, centre + glm::vec2(0, 300));
        for (int step = 1; step <= 10; ++step) {
            driver->Move(0, centre + glm::vec2(0, 300 - 60 * step));
            driver->Frames(1);
        }
        driver->Up(0);
        driver->Frames(2);
    }
    driver->Wait(2);
    // This has to stop the test and not just report: view and list belong to the home scene, and
    // the lines below would use them after that scene was gone.
    ASSERT_EQ(Scene(), home) << "a finger that drags the list and lifts over a cell enters no level";
    EXPECT_NEAR(view.normalizedPosition().y, 0, 1e-3) << "the end of the list is reached";
    // Follows the last child down to the deepest one, then climbs to the nearest object with a
    // rectangle, since only that can be measured on the screen.
    engine::Object* last = &view.content->object();
    while (last->childCount() > 0) last = &last->ChildAt(last->childCount() - 1);
    while (last->parent() && !last->Get<engine::RectTransform>()) last = last->parent();
    glm::vec4 rect{};
    glm::vec4 viewRect{};
    ASSERT_TRUE(engine::driver::ScreenRect(*last, rect));
    ASSERT_TRUE(engine::driver::ScreenRect(*list, viewRect));
    // In these rectangles y is the near edge and w the height, so y + w is the far edge. One unit
    // of slack on either side absorbs rounding.
    EXPECT_GE(rect.y, viewRect.y - 1) << last->path() << " lies inside the view";
    EXPECT_LE(rect.y + rect.w, viewRect.y + viewRect.w + 1) << last->path() << " lies inside the view";
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

// Each case takes its name from its list, so a failure reads as DiffList and not as a number. The
// names must therefore differ and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Homes, HomeLists,
                         ::testing::Values(ListCase{"", "FindingList"},
                                           ListCase{"FindingSubBar/tabs/tabBig", "BSFindingList"},
                                           ListCase{"BottomBar/tabs/tabDiff", "DiffList"},
                                           ListCase{"BottomBar/tabs/tabPuzzle", "PuzzleList"}),
                         [](const auto& info) { return std::string(info.param.list); });

}  // namespace
}  // namespace meta
