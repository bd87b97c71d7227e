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
    TutorialScript* Current() { return TutorialScript::current(rt()); }
    bool Finished(TutorialType type) { return data::StatsManager::Of(rt()).IsTutorialFinished(type); }
    std::string Scene() {
        auto scene = framework::SceneManagementSystem::CurrentScene(rt());
        return scene ? scene->name() : "";
    }

    /// Runs frames until `done` holds; false after `seconds` of game time.
    bool Until(const std::function<bool()>& done, double seconds = 8) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            driver->Wait(0.1);
        }
        return done();
    }
    /// Waits until the current tutorial shows the step named `step` with its hand or bubble up.
    bool ShowsStep(const std::string& tutorial, const std::string& step) {
        return Until([&] {
            TutorialScript* t = Current();
            TutoralActionSelection* s = t ? t->currentSelection() : nullptr;
            return t && t->object().name() == tutorial && s && s->object().name() == step &&
                   driver->Find(tutorial + "/" + step + "/TutorialNode/bubbleRoot/bubble");
        });
    }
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
    /// The first level's saved records say the teapot was found.
    bool TeapotSaved() {
        const auto saved =
            data::StatsManager::Of(rt()).GetFGItemInfo<data::FGStatus>(framework::FindingType::NormalItem, "厨房");
        return std::any_of(saved.begin(), saved.end(),
                           [](const data::FGStatus& s) { return s.itemName == "07" && s.isFoundStatus; });
    }
    void StartFresh() {
        Begin("zh");
        ASSERT_TRUE(UntilHome());
        AgreeToStart();
    }
    void Pinch() {
        const glm::vec2 c{360, 640};
        driver->Down(1, c + glm::vec2(-40, 0));
        driver->Down(2, c + glm::vec2(40, 0));
        for (int i = 1; i <= 6; ++i) {
            driver->Move(1, c + glm::vec2(-40.f - 20.f * i, 0));
            driver->Move(2, c + glm::vec2(40.f + 20.f * i, 0));
            driver->Frames(1);
        }
        driver->Up(1);
        driver->Up(2);
        driver->Frames(2);
    }
    /// Plays the first tutorial from the home's first cell to its last tap.
    void PlayFirstTutorial() {
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Home", "firstLevel")) << "the hand is on the first level";
        driver->TapObject("Tutorial_FindingGame_Home/firstLevel");
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "item")) << "in " << Scene();
        ExpectWhole("Tutorial_FindingGame_Level/item");
        EXPECT_EQ(Scene(), "Main_厨房");
        const bool foundBefore = TeapotSaved();
        driver->TapObject("Tutorial_FindingGame_Level/item");
        if (!foundBefore) {
            ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "found"));
            driver->TapObject("Tutorial_FindingGame_Level/found");
        }
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "pinch"));
        ExpectWhole("Tutorial_FindingGame_Level/pinch");
        Pinch();
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "go")) << "the pinch moves on";
        ExpectWhole("Tutorial_FindingGame_Level/go");
        driver->Tap({360, 400});
        ASSERT_TRUE(Until([&] { return Finished(TutorialType::FindingGame); }));
    }
    /// Back, then the dialog's confirmation: the way home from a level.
    void BackHome() {
        driver->Back();
        driver->Wait(0.6);
        ASSERT_TRUE(driver->Find("MessagePanel/window/buttons/btnOK") || driver->Find("btnOK"));
        driver->TapObject("btnOK");
        ASSERT_TRUE(Until([&] { return driver->Find("UiRoot/Home") != nullptr; }));
    }
    void CloseSignIn() {
        if (!Until([&] { return driver->Find("SignUpPanel/window/btnClose") != nullptr; }, 3)) return;
        driver->TapObject("SignUpPanel/window/btnClose");
        driver->Wait(0.8);
    }
};

TEST_F(TutorialRun, NewPlayerIsGuidedThroughAllFourByTouch) {
    StartFresh();
    ASSERT_NO_FATAL_FAILURE(PlayFirstTutorial());
    EXPECT_FALSE(driver->Find("Tutorial_FindingGame_Level/go/TutorialNode")) << "hidden once finished";
    BackHome();

    // The sign-in panel opens by itself; closing it starts the next guide, on the mode's tab.
    CloseSignIn();
    struct Next {
        TutorialType type;
        const char* tab;        // the step on this home's tab, or none
        const char* tabTarget;  // what a tap on it reaches
        const char* cell;       // the step on the mode's first cell
        const char* scene;      // the first level entered
    };
    const Next guides[] = {
        {TutorialType::DiffGame, "Tutorial_DiffGame_Tab", "tabDiff", "Tutorial_DiffGame_Cell", nullptr},
        {TutorialType::PuzzleGame, "Tutorial_PuzzleGame_Tab", "tabPuzzle", "Tutorial_PuzzleGame_Cell", nullptr},
        {TutorialType::BSFindingGame, "Tutorial_BSFindingGame_FindingTab", "tabFinding", "Tutorial_BSFindingGame_Cell",
         nullptr},
    };
    for (const Next& g : guides) {
        SCOPED_TRACE(g.cell);
        EXPECT_FALSE(Finished(g.type));
        ASSERT_TRUE(ShowsStep(g.tab, "step")) << "on " << Scene();
        ExpectWhole(std::string(g.tab) + "/step");
        driver->TapObject(std::string("tabs/") + g.tabTarget);
        if (g.type == TutorialType::BSFindingGame) {
            // From the hidden-object home the big maps are one sub-tab further.
            ASSERT_TRUE(ShowsStep("Tutorial_BSFindingGame_Tab", "step")) << "on " << Scene();
            ExpectWhole("Tutorial_BSFindingGame_Tab/step");
            driver->TapObject("tabs/tabBig");
        }
        ASSERT_TRUE(ShowsStep(g.cell, "step")) << "on " << Scene();
        ExpectWhole(std::string(g.cell) + "/step");
        const std::string home = Scene();
        driver->TapObject(std::string(g.cell) + "/step");
        ASSERT_TRUE(Until([&] { return Scene() != home && Finished(g.type); })) << "entered " << Scene();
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
