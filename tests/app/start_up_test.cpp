// The game from its start to the first scene, through the same driver the playtest tool uses.
#include <gtest/gtest.h>

#include "app/scene_root_script.h"
#include "app/session_fixture.h"
#include "data/rules/stats_manager.h"
#include "data/settings/game_setting.h"
#include "data/sound/sound_manager.h"
#include "data/sound/sound_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/input/touches.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"

namespace app {
namespace {

using testing::GameRun;

// A missing object comes back as a marker holding its path, so a comparison fails with "<no
// Home/...>" in its message and no null is followed.
std::string TextOf(engine::driver::Driver& driver, const std::string& path) {
    engine::Object* o = driver.Find(path);
    if (!o) return "<no " + path + ">";
    return o->Require<engine::text::Text>().text;
}

// Element 0 of each call is the method name. Taking the calls also empties the host's list, so a
// second question about the same frames finds nothing; ask once per stretch of play.
bool Called(host::DesktopHost& host, const std::string& method) {
    for (const auto& call : host.TakeCalls())
        if (call.AsArray().at(0).AsString() == method) return true;
    return false;
}

// The texts expected on screen when the game starts in `language`: the label of the finding tab
// and the title of the about dialog.
struct LanguageCase {
    const char* language;
    const char* modeLabel;
    const char* aboutTitle;
};

class StartUp : public GameRun, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartUp, EntersTheFirstSceneInTheLanguageAndOpensTheAboutDialog) {
    Begin(GetParam().language);
    // UntilHome is false both for a failed start and for running out of frames; "no home" in the
    // message means the second, as no failure was set then.
    ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
    EXPECT_EQ(session->sceneName(), "Main_普通寻物");
    driver->Frames(2);
    EXPECT_EQ(TextOf(*driver, "Home/BottomBar/tabs/tabFinding/label"), GetParam().modeLabel);
    auto settings = data::GameSetting::Main(session->runtime());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->FirstScene->name(), "Main_普通寻物");
    // Asserted, since the next line goes through the player and would follow a null without it.
    ASSERT_TRUE(data::SoundManager::player(session->runtime())) << "the sound set was loaded";
    EXPECT_TRUE(data::SoundManager::player(session->runtime())->background().isPlaying()) << "the music plays";

    // Consent comes first on a fresh save, before the settings button is used. It is tapped
    // directly because AgreeToStart quietly does nothing when the panel is missing.
    driver->TapObject("StartPanel/window/btnAgree");
    driver->Wait(0.5);
    driver->TapObject("button_Setting");
    driver->Wait(0.5);
    driver->TapObject("SettingPanel/panel/window/links/b4");
    driver->Wait(1);
    ASSERT_TRUE(driver->Find("MessagePanel")) << "the about dialog is shown";
    EXPECT_EQ(TextOf(*driver, "MessagePanel/window/ribbon/title"), GetParam().aboutTitle);
    // Begin emptied the error log before it built the session, so this covers the whole run:
    // construction, start-up and both panels.
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUp,
                         ::testing::Values(LanguageCase{"zh", "寻物", "关于我们"},
                                           LanguageCase{"en", "Hidden Objects", "About us"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace app

namespace app {
namespace {

using testing::GameRun;

TEST_F(GameRun, BackKeyOnTheHomeAsksThePlatformToExit) {
    Begin();
    ASSERT_TRUE(UntilHome());
    // Drops whatever the host was asked during start-up, so that an ExitGame found below can only
    // come from the back key.
    session->host().TakeCalls();
    driver->Back();
    driver->Frames(1);
    EXPECT_TRUE(Called(session->host(), "ExitGame"));
    EXPECT_TRUE(session->exitRequested());
}

TEST_F(GameRun, HoldingTheBackKeyOnTheHomeAsksInEveryFrameOfTheHold) {
    Begin();
    ASSERT_TRUE(UntilHome());
    session->host().TakeCalls();
    auto& touches = engine::input::Touches::Of(session->runtime());
    // Counts the exit requests since the last count, because taking the calls empties the list.
    // Each comparison adds 0 or 1.
    auto exits = [&] {
        int n = 0;
        for (const auto& call : session->host().TakeCalls()) n += call.AsArray().at(0).AsString() == "ExitGame";
        return n;
    };
    // The key stays down until HoldBack(false), so three frames give three requests. The first
    // request does not end the session here; the driver goes on running frames.
    touches.HoldBack(true);
    driver->Frames(3);
    EXPECT_EQ(exits(), 3);
    touches.HoldBack(false);
    driver->Frames(2);
    EXPECT_EQ(exits(), 0);
}

// There is no UntilHome here on purpose: the press must fall while start-up is still loading. The
// empty scene name checks that premise, since on an open home the same press would ask to exit.
TEST_F(GameRun, BackKeyBeforeAnySceneDoesNothing) {
    Begin();
    driver->Back();
    driver->Frames(1);
    EXPECT_EQ(session->sceneName(), "") << "start-up takes more than a frame";
    EXPECT_FALSE(Called(session->host(), "ExitGame"));
    EXPECT_FALSE(session->exitRequested());
}

TEST_F(GameRun, SecondCopyOnTheSameDataFolderIsRefused) {
    Begin();
    // Options() points at the same data folder as the running session. The constructor itself must
    // refuse; Start is never reached.
    EXPECT_THROW(Session second(Options()), AlreadyRunningError);
    // The first session has to be destroyed before the next one is built, as its lock lasts as
    // long as it does.
    End();
    EXPECT_NO_THROW(Session again(Options())) << "the lock goes with the run";
}

// The session is built directly and not through Begin, because this failure is thrown by the
// constructor. An exception of another type is not caught here and fails the test too.
TEST_F(GameRun, BrokenHostSettingsFileStopsTheStartNamingIt) {
    Write(data.path() / "host_settings.yaml", "includeAd: perhaps\n");
    try {
        Session s(Options());
        FAIL() << "the broken settings were taken";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("host_settings.yaml"), std::string::npos) << e.what();
    }
}

// One content file replaced by a broken one. `file` is relative to the content folder and `text`
// becomes its entire contents.
struct BrokenContent {
    const char* file;
    const char* text;
    const char* named;  ///< what the failure names
};

class BrokenStart : public GameRun, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(BrokenStart, FailsWithAMessageAndNeverEntersAScene) {
    SessionOptions o = Options();
    // The change is made in a temporary copy, so the source tree and the other tests keep their
    // content. It must be in place before Begin, which starts loading.
    o.paths.content = CopyContent();
    Write(o.paths.content / GetParam().file, GetParam().text);
    Begin(o);
    // Unlike broken host settings, broken content does not throw from the constructor: it shows up
    // in session->failure() after some frames.
    ASSERT_TRUE(UntilFailure());
    EXPECT_NE(session->failure()->find(GetParam().named), std::string::npos) << *session->failure();
    EXPECT_EQ(session->sceneName(), "");
}

// The cases break at different depths: a list where a map belongs, a number given for Levels, and
// a well-formed file whose FirstScene names a scene that does not exist. The last can only fail
// once the name is looked up.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStart,
    ::testing::Values(BrokenContent{"language/zh.yaml", "texts: [not, a, map]\n", "language/zh"},
                      BrokenContent{"settings/GameSetting.yaml",
                                    "FirstScene: Main_普通寻物\ntable: language/message_table\nLevels: 3\n", "Levels"},
                      BrokenContent{"settings/GameSetting.yaml", "FirstScene: Nowhere\ntable: language/message_table\n",
                                    "Nowhere"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A level scene that is not a home; the timed round and its home are the game's own.
constexpr const char* kPlayScenes = R"(- name: Game_厨房
  kind: scene
  groups: [Common]
)";

// The scene the back key is pressed in, and the scene expected once OK is tapped. When both are
// the same, OK just closes the dialog.
struct BackHomeCase {
    const char* from;
    const char* afterOk;
};

class BackHome : public GameRun, public ::testing::WithParamInterface<BackHomeCase> {};

TEST_P(BackHome, DialogOkLeavesForTheRightHome) {
    SessionOptions o = Options();
    o.paths.content = CopyContent();
    Write(o.paths.content / "scenes" / "play.yaml", kPlayScenes);
    // Write replaces the whole file, so the settings must list every asset the run needs again,
    // with the added Game_厨房 among them.
    Write(o.paths.content / "settings" / "GameSetting.yaml",
          "normalfindingGameHomeScene: Main_普通寻物\ntargetFindingGameHomeScene: Main_大找茬\n"
          "table: language/message_table\nFirstScene: Main_普通寻物\n"
          "Assets: [Sound, 寻物关卡, 大场景关卡, 解谜关卡, 找茬关卡, ShopPanel, LuckyTurntablePanel, LuckyHammerPanel, "
          "SignUpPanel, "
          "AchievementPanel, InterAdPanel, ADPopUpPanel, HomePanels, HomeFrame_Bars, HomeFrame_SettingPanel, "
          "HomeFrame_StartPanel, HomeFrame, "
          "HomeFindingSubBar, HomeBackdrop_大找茬, HomeList_普通寻物, MessagePanel, GetMoreKey, GetGameGift, "
          "GetItemPanel, TipPanel, MaskPanel, Common, "
          "HomeBackdrop_普通寻物, "
          "Main_普通寻物, 大找茬设置, Home_大找茬, Round_大找茬, Main_大找茬, Game_大找茬, Game_厨房, "
          "Tutorial_FindingGame_Home, Tutorial_DiffGame_Tab, Tutorial_PuzzleGame_Tab, Tutorial_BSFindingGame_Tab, "
          "Tutorial_BSFindingGame_FindingTab, Tutorials_普通寻物, Tutorials_大找茬]\n");
    Begin(o);
    ASSERT_TRUE(UntilHome());
    engine::Runtime& rt = session->runtime();
    // Entering by scene name does not go through a level's title, so no current level is set. That
    // is what leaves Game_厨房 without a home to return to, while Game_大找茬 still leads to Main_大找茬.
    framework::SceneManagementSystem::EnterScene(rt, GetParam().from);
    driver->Wait(0.5);
    ASSERT_EQ(session->sceneName(), GetParam().from);

    driver->Back();
    driver->Wait(1);
    // Away from a home the back key opens a dialog, where on a home it asks the platform to exit.
    EXPECT_FALSE(Called(session->host(), "ExitGame"));
    ASSERT_TRUE(driver->Find("MessagePanel"));
    EXPECT_EQ(TextOf(*driver, "MessagePanel/window/ribbon/title"), "回到主页");
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    driver->Wait(1);
    EXPECT_FALSE(driver->Find("MessagePanel")) << "OK closes the dialog";
    EXPECT_EQ(session->sceneName(), GetParam().afterOk);
    const auto errors = engine::log::TakeErrors();
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackHome,
                         ::testing::Values(BackHomeCase{"Game_大找茬", "Main_大找茬"},
                                           // No level entered since start-up: nowhere to return to.
                                           BackHomeCase{"Game_厨房", "Game_厨房"}),
                         [](const auto& info) { return info.index == 0 ? "TimedRound" : "NoCurrentLevel"; });

}  // namespace
}  // namespace app
