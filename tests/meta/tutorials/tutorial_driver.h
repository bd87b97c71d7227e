#pragma once
// The four first-time guides followed by a finger: the first one through its level, the later ones from
// the tab their hand shows on whichever home is open, to the first level of their mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "data/rules/saved_records.h"
#include "data/rules/stats_manager.h"
#include "engine/driver/driver.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_management_system.h"
#include "meta/tutorials/tutorial_script.h"

namespace meta::testing {

/// A guide after the first: where its hand shows, on the home's tab and then on the mode's first cell.
struct LaterGuide {
    data::TutorialType type;
    const char* tab;        // the step on this home's tab
    const char* tabTarget;  // what a tap on it reaches
    const char* cell;       // the step on the mode's first cell
};

/// The later guides in the order they take charge.
inline constexpr LaterGuide kLaterGuides[] = {
    {data::TutorialType::DiffGame, "Tutorial_DiffGame_Tab", "tabDiff", "Tutorial_DiffGame_Cell"},
    {data::TutorialType::PuzzleGame, "Tutorial_PuzzleGame_Tab", "tabPuzzle", "Tutorial_PuzzleGame_Cell"},
    {data::TutorialType::BSFindingGame, "Tutorial_BSFindingGame_FindingTab", "tabFinding",
     "Tutorial_BSFindingGame_Cell"},
};

class TutorialDriver {
public:
    /// Called with the path of each step as its hand comes up, to look at it.
    using Look = std::function<void(const std::string& step)>;

    explicit TutorialDriver(engine::driver::Driver& driver, Look look = {}) : driver_(driver), look_(std::move(look)) {}

    engine::Runtime& rt() { return driver_.runtime(); }
    TutorialScript* Current() { return TutorialScript::current(rt()); }
    bool Finished(data::TutorialType type) { return data::StatsManager::Of(rt()).IsTutorialFinished(type); }
    std::string Scene() {
        auto scene = framework::SceneManagementSystem::CurrentScene(rt());
        return scene ? scene->name() : "";
    }

    /// Runs frames until `done` holds; false after `seconds` of game time.
    bool Until(const std::function<bool()>& done, double seconds = 8) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            driver_.Wait(0.1);
        }
        return done();
    }
    /// Waits until the current tutorial shows the step named `step` with its hand or bubble up.
    bool ShowsStep(const std::string& tutorial, const std::string& step) {
        return Until([&] {
            TutorialScript* t = Current();
            TutoralActionSelection* s = t ? t->currentSelection() : nullptr;
            return t && t->object().name() == tutorial && s && s->object().name() == step &&
                   driver_.Find(tutorial + "/" + step + "/TutorialNode/bubbleRoot/bubble");
        });
    }
    /// The first level's saved records say the teapot was found.
    bool TeapotSaved() {
        const auto saved =
            data::StatsManager::Of(rt()).GetFGItemInfo<data::FGStatus>(framework::FindingType::NormalItem, "厨房");
        return std::any_of(saved.begin(), saved.end(),
                           [](const data::FGStatus& s) { return s.itemName == "07" && s.isFoundStatus; });
    }
    void Pinch() {
        const glm::vec2 c{360, 640};
        driver_.Down(1, c + glm::vec2(-40, 0));
        driver_.Down(2, c + glm::vec2(40, 0));
        for (int i = 1; i <= 6; ++i) {
            driver_.Move(1, c + glm::vec2(-40.f - 20.f * i, 0));
            driver_.Move(2, c + glm::vec2(40.f + 20.f * i, 0));
            driver_.Frames(1);
        }
        driver_.Up(1);
        driver_.Up(2);
        driver_.Frames(2);
    }
    /// Plays the first tutorial from the home's first cell to its last tap; the level stays open.
    void PlayFirstTutorial() {
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Home", "firstLevel")) << "the hand is on the first level";
        driver_.TapObject("Tutorial_FindingGame_Home/firstLevel");
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "item")) << "in " << Scene();
        Looked("Tutorial_FindingGame_Level/item");
        EXPECT_EQ(Scene(), "Main_厨房");
        const bool foundBefore = TeapotSaved();
        driver_.TapObject("Tutorial_FindingGame_Level/item");
        if (!foundBefore) {
            ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "found"));
            driver_.TapObject("Tutorial_FindingGame_Level/found");
        }
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "pinch"));
        Looked("Tutorial_FindingGame_Level/pinch");
        Pinch();
        ASSERT_TRUE(ShowsStep("Tutorial_FindingGame_Level", "go")) << "the pinch moves on";
        Looked("Tutorial_FindingGame_Level/go");
        driver_.Tap({360, 400});
        ASSERT_TRUE(Until([&] { return Finished(data::TutorialType::FindingGame); }));
    }
    /// Follows a later guide from its tab on the current home into its mode's first level.
    void FollowGuide(const LaterGuide& g) {
        SCOPED_TRACE(g.cell);
        EXPECT_FALSE(Finished(g.type));
        ASSERT_TRUE(ShowsStep(g.tab, "step")) << "on " << Scene();
        Looked(std::string(g.tab) + "/step");
        driver_.TapObject(std::string("tabs/") + g.tabTarget);
        if (g.type == data::TutorialType::BSFindingGame) {
            // From the hidden-object home the big maps are one sub-tab further.
            ASSERT_TRUE(ShowsStep("Tutorial_BSFindingGame_Tab", "step")) << "on " << Scene();
            Looked("Tutorial_BSFindingGame_Tab/step");
            driver_.TapObject("tabs/tabBig");
        }
        ASSERT_TRUE(ShowsStep(g.cell, "step")) << "on " << Scene();
        Looked(std::string(g.cell) + "/step");
        const std::string home = Scene();
        driver_.TapObject(std::string(g.cell) + "/step");
        ASSERT_TRUE(Until([&] { return Scene() != home && Finished(g.type); })) << "entered " << Scene();
    }
    /// Back, then the dialog's confirmation: the way home from a level.
    void BackHome() {
        driver_.Back();
        driver_.Wait(0.6);
        ASSERT_TRUE(driver_.Find("MessagePanel/window/buttons/btnOK") || driver_.Find("btnOK"));
        driver_.TapObject("btnOK");
        ASSERT_TRUE(Until([&] { return driver_.Find("UiRoot/Home") != nullptr; }));
    }
    /// Closes the day's sign-in when it greets the player; nothing when it does not come.
    void CloseSignIn() {
        if (!Until([&] { return driver_.Find("SignUpPanel/window/btnClose") != nullptr; }, 3)) return;
        driver_.TapObject("SignUpPanel/window/btnClose");
        driver_.Wait(0.8);
    }

private:
    void Looked(const std::string& step) {
        if (look_) look_(step);
    }

    engine::driver::Driver& driver_;
    Look look_;
};

}  // namespace meta::testing
