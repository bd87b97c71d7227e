// The four first-time guides, played by touch on the whole game from a fresh save.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session_fixture.h"
#include "data/rules/saved_records.h"
#include "data/rules/stats_manager.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_management_system.h"
#include "meta/sign_in/sign_up_panel_script.h"
#include "meta/tutorials/tutorial_driver.h"
#include "meta/tutorials/tutorial_script.h"
#include "modes/finding/camera_controller.h"
#include "platform_sdk/game_analysis_manager.h"

namespace meta {
namespace {

using data::TutorialType;

class TutorialRun : public app::testing::GameRun {
protected:
    TutorialRun() { player = app::testing::Player::New; }
    engine::Runtime& rt() { return session->runtime(); }
    engine::Lifetime handlerLife;
    testing::TutorialDriver Guide() {
        return testing::TutorialDriver(*driver, [this](const std::string& step) { ExpectWhole(step); });
    }
    TutorialScript* Current() { return TutorialScript::current(rt()); }
    bool Finished(TutorialType type) { return Guide().Finished(type); }
    std::string Scene() { return Guide().Scene(); }
    bool ShowsStep(const std::string& tutorial, const std::string& step) { return Guide().ShowsStep(tutorial, step); }
    /// The bubble and the hand (those shown) of the step at `step` lie whole on the screen, once the
    /// bubble's pop-in, which overshoots, has settled.
    void ExpectWhole(const std::string& step) {
        driver->Wait(0.5);
        const glm::vec2 screen = glm::vec2(session->options().screen);
        for (const char* part : {"bubbleRoot/bubble", "bubbleRoot/hand/Click", "bubbleRoot/hand/Scale"}) {
            engine::Object* o = driver->Find(step + "/TutorialNode/" + part);
            glm::vec4 r{};
            if (!o || !engine::driver::ScreenRect(*o, r)) continue;
            // A pixel of slack: the bubble's outline may touch the edge.
            EXPECT_TRUE(r.x >= -1.5f && r.y >= -1.5f && r.x + r.z <= screen.x + 1.5f && r.y + r.w <= screen.y + 1.5f)
                << step << ": " << part << " is cut by the screen's edge at " << r.x << "," << r.y << " " << r.z << "x"
                << r.w;
        }
    }
    bool TeapotSaved() { return Guide().TeapotSaved(); }
    void StartFresh() {
        Begin("zh");
        ASSERT_TRUE(UntilHome());
        AgreeToStart();
    }
    void Pinch() { Guide().Pinch(); }
    void PlayFirstTutorial() { Guide().PlayFirstTutorial(); }
    void BackHome() { Guide().BackHome(); }
    void CloseSignIn() { Guide().CloseSignIn(); }
};

TEST_F(TutorialRun, NewPlayerIsGuidedThroughAllFourByTouch) {
    StartFresh();
    ASSERT_NO_FATAL_FAILURE(PlayFirstTutorial());
    EXPECT_FALSE(driver->Find("Tutorial_FindingGame_Level/go/TutorialNode")) << "hidden once finished";
    BackHome();

    // The sign-in panel opens by itself; closing it starts the next guide, on the mode's tab.
    CloseSignIn();
    for (const testing::LaterGuide& g : testing::kLaterGuides) {
        ASSERT_NO_FATAL_FAILURE(Guide().FollowGuide(g));
        BackHome();
    }
    for (TutorialType t :
         {TutorialType::FindingGame, TutorialType::DiffGame, TutorialType::PuzzleGame, TutorialType::BSFindingGame})
        EXPECT_TRUE(Finished(t));
    driver->Wait(1);
    EXPECT_EQ(Current(), nullptr) << "no guide is left on the home";
}

TEST_F(TutorialRun, BackOrQuitAtEveryStepLeavesAWayOn) {
    // Each step of the first guide in turn: back with "continue" keeps the step; back with "home" and a
    // quit both come back to the first level's cell, from where the guide plays to its end.
    const char* steps[] = {"item", "found", "pinch", "go"};
    StartFresh();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i]);
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Home", "firstLevel"));
        const bool foundBefore = TeapotSaved();
        driver->TapObject("Tutorial_FindingGame_Home/firstLevel");
        for (int j = 0; j < i; ++j) {
            // The teapot found in an earlier visit is not found again: its "found" step is passed over.
            if (std::string(steps[j]) == "found" && foundBefore) continue;
            ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", steps[j]));
            if (std::string(steps[j]) == "pinch")
                Pinch();
            else
                driver->TapObject(std::string("Tutorial_FindingGame_Level/") + steps[j]);
        }
        if (std::string(steps[i]) == "found" && foundBefore) ADD_FAILURE() << "the found step is never shown";
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", steps[i]));
        driver->Back();
        driver->Wait(0.6);
        ASSERT_TRUE(driver->Find("btnCancel")) << "the back dialog is above the guide";
        driver->TapObject("btnCancel");
        driver->Wait(0.6);
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", steps[i])) << "continue keeps the step";
        if (i % 2 == 0) {
            BackHome();
        } else {
            End();
            Begin("zh");
            ASSERT_TRUE(UntilHome());
        }
        EXPECT_FALSE(Finished(TutorialType::FindingGame));
    }
    ASSERT_NO_FATAL_FAILURE(PlayFirstTutorial());
    // Back on the home once finished: the first level's cell is a plain cell again.
    BackHome();
    CloseSignIn();
    EXPECT_FALSE(driver->Find("FirstFindingGame"));
}

TEST_F(TutorialRun, OnlyTheLowestUnfinishedGuideTakesChargeAndEndsWithItsLastStep) {
    StartFresh();
    data::StatsManager::Of(rt()).FinishedTutorial(TutorialType::FindingGame);
    End();
    Begin("zh");
    ASSERT_TRUE(UntilHome());
    driver->Wait(1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->type, TutorialType::DiffGame) << "the puzzle guide waits for spot the difference";
    EXPECT_FALSE(driver->Find("Tutorial_PuzzleGame_Tab/step/TutorialNode"));

    // The day's sign-in greets the player first; the guide's hand waits for it to close.
    ASSERT_TRUE(driver->Find("SignUpPanel/window"));
    EXPECT_EQ(Current()->nextIndex(), 0) << "no step under the sign-in";
    CloseSignIn();
    ASSERT_TRUE(ShowsStep("Tutorial_DiffGame_Tab", "step")) << "the next guide starts on the home";
    // The sign-in panel asks for every later guide, and asks again on each home.
    for (TutorialType t : {TutorialType::PuzzleGame, TutorialType::DiffGame, TutorialType::BSFindingGame})
        TutorialStarter::StartTutorial(rt(), t);
    driver->Wait(0.5);
    EXPECT_EQ(Current()->currentStep(), 0) << "no second start skips a step";
    EXPECT_FALSE(driver->Find("Tutorial_PuzzleGame_Tab/step/TutorialNode"));

    std::vector<std::string> events;
    platform_sdk::GameAnalysisManager::Of(rt()).OnSendEvent(
        [&](const std::string& name, const platform_sdk::EventParams&) { events.push_back(name); }, handlerLife);
    Current()->DoStep();
    EXPECT_TRUE(Finished(TutorialType::DiffGame));
    EXPECT_FALSE(driver->Find("Tutorial_DiffGame_Tab")) << "hidden";
    EXPECT_EQ(events, (std::vector<std::string>{"guide1"})) << "past the last step: the step count";
}

TEST_F(TutorialRun, TheHandIsOnTheFirstLevelOnEveryScreenShape) {
    for (glm::ivec2 screen : {glm::ivec2{720, 1280}, glm::ivec2{768, 1024}, glm::ivec2{1080, 2340}}) {
        SCOPED_TRACE(screen.x);
        End();
        app::SessionOptions o = Options();
        o.screen = screen;
        Begin(o);
        ASSERT_TRUE(UntilHome());
        AgreeToStart();
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Home", "firstLevel"));
        glm::vec4 step{}, cell{};
        ASSERT_TRUE(engine::driver::ScreenRect(*driver->Find("Tutorial_FindingGame_Home/firstLevel"), step));
        ASSERT_TRUE(engine::driver::ScreenRect(*driver->Find("FirstFindingGame"), cell));
        const glm::vec2 at = glm::vec2(step) + glm::vec2(step.z, step.w) / 2.f;
        EXPECT_NEAR(at.x, cell.x + cell.z / 2, 1);
        EXPECT_NEAR(at.y, cell.y + cell.w / 2, 1);
        ExpectWhole("Tutorial_FindingGame_Home/firstLevel");
    }
}

TEST(TutorialBubble, TextReadsUprightWhicheverWayTheBubbleOpens) {
    struct Case {
        bool left, down;
        glm::vec2 root;
    };
    for (const Case& c : {Case{false, false, {1, 1}}, Case{true, false, {-1, 1}}, Case{false, true, {1, -1}},
                          Case{true, true, {-1, -1}}}) {
        auto [root, text] = BubbleScales(c.left, c.down, 0.5f, 2.f);
        EXPECT_EQ(glm::vec2(root), c.root) << c.left << c.down;
        EXPECT_EQ(glm::vec2(root) * glm::vec2(text), glm::vec2(1, 1)) << "the text's own flip undoes the bubble's";
        EXPECT_EQ(root.z, 0.5f);
        EXPECT_EQ(text.z, 2.f);
    }
}

}  // namespace
}  // namespace meta
