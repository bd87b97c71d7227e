// The timed hunt played end to end by touches: the entrance, a round with finds, a wrong tap, both
// tools, time-up, a revival, the way home, and the best score on the leaderboard after a restart.
#include <gtest/gtest.h>

#include "app/session_fixture.h"
#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/scroll_rect.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"
#include "modes/timed/target_finding_game_hud.h"
#include "modes/timed/target_finding_game_root_script.h"

namespace app {
namespace {

using modes::TargetFindingGameRootScript;

class TimedMode : public testing::GameRun {
protected:
    engine::Runtime& rt() { return session->runtime(); }
    data::StatsManager& stats() { return data::StatsManager::Of(rt()); }
    TargetFindingGameRootScript* round() { return TargetFindingGameRootScript::Of(rt()).instance.get(); }

    void EnterTimedHome() {
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        framework::SceneManagementSystem::EnterScene(rt(), "Main_大找茬");
        ASSERT_TRUE(Until([&] { return driver->Find("TimedEntrance/panel/btnStart") != nullptr; }));
        driver->Wait(1);
        AgreeToStart();
    }
    bool Until(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            driver->Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    std::string TextOf(const std::string& path) {
        engine::Object* o = driver->Find(path);
        return o ? o->Require<engine::text::Text>().text : "<no " + path + ">";
    }
    /// A picture on the screen, inside the board's view, that does (or does not) carry the asked tag.
    engine::Object* VisiblePicture(bool carriesTag) {
        TargetFindingGameRootScript* r = round();
        const std::string tag = TargetFindingGameRootScript::Of(rt()).CurrentTag;
        glm::vec4 view;
        engine::driver::ScreenRect(r->object(), view);
        for (const auto& [name, cell] : r->itemDic) {
            bool carries = false;
            for (const auto& h : cell->item->tagss) carries = carries || h.defaultValue == tag;
            if (carries != carriesTag) continue;
            engine::Object* picture = r->PictureOf(name);
            glm::vec4 at;
            if (!picture || !engine::driver::ScreenRect(*picture, at)) continue;
            if (at.x < view.x + 10 || at.x + at.z > view.x + view.z - 10) continue;
            return picture;
        }
        return nullptr;
    }
    void TapCentre(engine::Object& o) {
        glm::vec4 at;
        ASSERT_TRUE(engine::driver::ScreenRect(o, at));
        driver->Tap({at.x + at.z / 2, at.y + at.w / 2});
    }
    void WatchVideo() { driver->Wait(host::DesktopHost::kRewardSeconds + 0.5); }
};

TEST_F(TimedMode, ARoundPlayedByTouchesEndsOnTheLeaderboard) {
    Begin();
    EnterTimedHome();
    EXPECT_EQ(TextOf("TimedEntrance/panel/best/value"), "0");

    // The offered start: a video for three free flashlights.
    driver->TapObject("TimedEntrance/panel/btnStart");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    driver->Wait(0.5);
    WatchVideo();
    ASSERT_TRUE(Until([&] { return round() && round()->playing(); }));
    EXPECT_EQ(session->sceneName(), "Game_大找茬");
    EXPECT_EQ(stats().TmpHLItem, 3);
    EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{}) << "the reward is no error";
    EXPECT_EQ(stats().TargetFindingGameRemainTime > 80, true);
    driver->Wait(0.5);

    // Finds: each scores and the count follows.
    int finds = 0;
    for (int i = 0; i < 3; ++i) {
        engine::Object* picture = VisiblePicture(true);
        if (!picture) break;
        const int before = stats().CurrentTargetFindingScore;
        TapCentre(*picture);
        driver->Wait(0.6);
        EXPECT_GT(stats().CurrentTargetFindingScore, before) << "a find scores";
        ++finds;
    }
    ASSERT_GT(finds, 0) << "some picture of the asked tag is on the first screen";
    EXPECT_EQ(TextOf("TimedRound/topBar/score/value"), std::to_string(stats().CurrentTargetFindingScore));

    // A wrong tap locks the board and shows the flag; a second wrong tap during the lock is dropped.
    engine::Object* wrong = VisiblePicture(false);
    ASSERT_TRUE(wrong);
    const int scoreBefore = stats().CurrentTargetFindingScore;
    TapCentre(*wrong);
    driver->Frames(2);
    EXPECT_TRUE(round()->errorLock);
    EXPECT_EQ(round()->errorCounter, 1);
    EXPECT_TRUE(driver->Find("TimedRound/topBar/errorFlag"));
    if (engine::Object* again = VisiblePicture(false)) TapCentre(*again);
    EXPECT_EQ(round()->errorCounter, 1);
    driver->Wait(1.2);
    EXPECT_FALSE(round()->errorLock);
    EXPECT_EQ(stats().CurrentTargetFindingScore, scoreBefore);

    // The flashlight: a second press while its effect plays spends nothing; the hint marks pictures.
    const glm::vec2 hint = driver->HitPoint(*driver->Find("TimedRound/topBar/tools/btnHint"));
    driver->Tap(hint);
    driver->Frames(2);
    const float heldClock = stats().TargetFindingGameRemainTime;
    EXPECT_TRUE(stats().TargetFindingGameTimerSuspend);
    EXPECT_EQ(stats().TmpHLItem, 2);
    driver->Tap(hint);
    EXPECT_EQ(stats().TmpHLItem, 2) << "a press during the effect spends nothing";
    driver->Frames(10);
    EXPECT_EQ(stats().TargetFindingGameRemainTime, heldClock) << "the clock is held during the effect";
    ASSERT_TRUE(Until([&] { return round()->hintRunning(); }, 240));
    EXPECT_FALSE(stats().TargetFindingGameTimerSuspend);
    EXPECT_GT(driver->Find("TimedRound/board/content/highlights")->childCount(), 0u);

    // A held timer adds half a minute and sends the little clocks flying.
    const int timers = stats().GetItemCount(data::ItemType::Timer);
    ASSERT_GT(timers, 0) << "a new player holds a few";
    const float beforeTimer = stats().TargetFindingGameRemainTime;
    driver->TapObject("TimedRound/topBar/tools/btnTime");
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Timer), timers - 1);
    EXPECT_GT(stats().TargetFindingGameRemainTime, beforeTimer + 29);
    driver->Frames(10);
    std::size_t flying = 0;
    for (const auto& icon : driver->Find("TimedRound/timerEffect")->children()) flying += icon->activeSelf() ? 1 : 0;
    EXPECT_GE(flying, 20u);

    // Time runs out: the result panel covers the board and the free flashlights go.
    ASSERT_TRUE(Until([&] { return driver->Find("TimedRound/FinishPanel") != nullptr; }, 60 * 200));
    driver->Wait(1);
    EXPECT_EQ(stats().TmpHLItem, 0);
    const int best = stats().TargetFindingHighScore();
    EXPECT_EQ(best, stats().CurrentTargetFindingScore);
    EXPECT_TRUE(driver->Find("FinishPanel/window/newRecord")) << "a first round is a record";
    engine::Object* covered = VisiblePicture(true);
    ASSERT_TRUE(covered);
    TapCentre(*covered);
    driver->Frames(2);
    EXPECT_EQ(stats().CurrentTargetFindingScore, best) << "nothing is scored after time-up";

    // A revival: 40 s more, then time runs out again.
    driver->TapObject("FinishPanel/window/buttons/btnRevive");
    WatchVideo();
    driver->Wait(1);
    EXPECT_FALSE(driver->Find("TimedRound/FinishPanel"));
    EXPECT_GT(stats().TargetFindingGameRemainTime, 30);
    ASSERT_TRUE(Until([&] { return driver->Find("TimedRound/FinishPanel") != nullptr; }, 60 * 50));
    driver->Wait(1);

    // Home, then a restart: the best score stands on the entrance and its leaderboard.
    driver->TapObject("FinishPanel/window/buttons/btnHome");
    ASSERT_TRUE(Until([&] { return driver->Find("TimedEntrance/panel/btnStart") != nullptr; }));
    EXPECT_EQ(session->sceneName(), "Main_大找茬");

    End();
    Begin();
    EnterTimedHome();
    EXPECT_EQ(TextOf("TimedEntrance/panel/best/value"), std::to_string(best));
    bool onBoard = false;
    engine::Object* rows = driver->Find("TimedEntrance/panel/board/list/rows");
    ASSERT_TRUE(rows);
    for (const auto& row : rows->children())
        if (row->activeSelf() && row->ChildAt(0).ChildAt(0).Require<engine::text::Text>().text == std::to_string(best))
            onBoard = true;
    EXPECT_TRUE(onBoard) << "the best score shows in a row of the leaderboard";
}

// A player who holds no timers and no flashlights, started without the free ones, is offered both by
// video in their place. A video shut early grants nothing; a watched one grants the tool.
TEST_F(TimedMode, EmptyToolsAreOfferedForAVideo) {
    Begin();
    ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
    stats().UseItem(data::ItemType::Timer, stats().GetItemCount(data::ItemType::Timer), "test");
    stats().UseItem(data::ItemType::FindHint, stats().GetItemCount(data::ItemType::FindHint), "test");
    EnterTimedHome();
    driver->TapObject("TimedEntrance/panel/btnStart");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnCancel");
    ASSERT_TRUE(Until([&] { return round() && round()->playing(); }));
    ASSERT_EQ(stats().TmpHLItem, 0);
    driver->Wait(0.5);

    const auto shown = [&](const char* button) {
        engine::Object* o = driver->Find(std::string("TimedRound/topBar/tools/") + button);
        return o && o->activeInHierarchy();
    };
    EXPECT_FALSE(shown("btnHint"));
    EXPECT_FALSE(shown("btnTime"));
    ASSERT_TRUE(shown("btnAddHint"));
    ASSERT_TRUE(shown("btnAddTime"));

    // The flashlight: shut early, then watched to the end.
    driver->TapObject("TimedRound/topBar/tools/btnAddHint");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    driver->Wait(1);
    driver->TapObject("HostCard/panel/btnHostClose");
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::FindHint), 0) << "a video shut early grants nothing";
    EXPECT_TRUE(shown("btnAddHint"));

    driver->TapObject("TimedRound/topBar/tools/btnAddHint");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    WatchVideo();
    driver->Wait(1);
    EXPECT_EQ(stats().GetItemCount(data::ItemType::FindHint), 1);
    ASSERT_TRUE(driver->Find("GetItemPanel/window/btnClose")) << "the item page shows what the video gave";
    driver->TapObject("GetItemPanel/window/btnClose");
    driver->Wait(1);
    EXPECT_TRUE(shown("btnHint")) << "the flashlight is there to use";
    EXPECT_FALSE(shown("btnAddHint"));
    driver->TapObject("TimedRound/topBar/tools/btnHint");
    ASSERT_TRUE(Until([&] { return round()->hintRunning(); }, 240));
    EXPECT_EQ(stats().GetItemCount(data::ItemType::FindHint), 0);

    // More time: the video shut early, then watched. The clock runs meanwhile, so the gain is measured
    // against the time the dialog and the video took.
    float before = stats().TargetFindingGameRemainTime;
    driver->TapObject("TimedRound/topBar/tools/btnAddTime");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    driver->Wait(1);
    driver->TapObject("HostCard/panel/btnHostClose");
    driver->Wait(1);
    EXPECT_LE(stats().TargetFindingGameRemainTime, before) << "a video shut early adds no time";

    before = stats().TargetFindingGameRemainTime;
    driver->TapObject("TimedRound/topBar/tools/btnAddTime");
    driver->Wait(1);
    driver->TapObject("MessagePanel/window/buttons/btnOK");
    WatchVideo();
    driver->Frames(10);
    const float elapsed = 1 + static_cast<float>(host::DesktopHost::kRewardSeconds) + 1;
    EXPECT_GT(stats().TargetFindingGameRemainTime, before + 30 - elapsed);
    std::size_t flying = 0;
    for (const auto& icon : driver->Find("TimedRound/timerEffect")->children()) flying += icon->activeSelf() ? 1 : 0;
    EXPECT_GE(flying, 20u) << "the little clocks fly for the added time";
    EXPECT_EQ(stats().GetItemCount(data::ItemType::Timer), 0) << "the time is added, not a timer";
    EXPECT_TRUE(shown("btnAddTime")) << "the offer stays while no timer is held";
}

// The leaderboard shows six rows at a time; the player's own row, last of ten, comes into view by a drag.
TEST_F(TimedMode, ADragOnTheLeaderboardBringsThePlayersRowIntoView) {
    Begin();
    EnterTimedHome();
    engine::Object* list = driver->Find("TimedEntrance/panel/board/list");
    engine::Object* me = driver->Find("TimedEntrance/panel/board/list/rows/me");
    ASSERT_TRUE(list && me);
    EXPECT_EQ(me->ChildAt(2).ChildAt(0).Require<engine::text::Text>().text, "999+") << "a new player ranks last";
    glm::vec4 view, row;
    ASSERT_TRUE(engine::driver::ScreenRect(*list, view));
    const auto inView = [&] {
        return engine::driver::ScreenRect(*me, row) && row.y >= view.y - 1 && row.y + row.w <= view.y + view.w + 1;
    };
    EXPECT_FALSE(inView()) << "the tenth row starts below the view";

    const glm::vec2 from{view.x + view.z / 2, view.y + view.w - 20};
    driver->Down(0, from);
    driver->Frames(2);
    for (int i = 1; i <= 10; ++i) {
        driver->Move(0, from - glm::vec2{0, (view.w - 40) * static_cast<float>(i) / 10});
        driver->Frames(2);
    }
    driver->Up(0);
    driver->Wait(1.5);
    EXPECT_TRUE(inView()) << "after the drag the player's row is whole inside the view";
}

}  // namespace
}  // namespace app
