/*
 * Carries the player from a tutorial step into the first level of a mode, and accompanies the
 * tutorial of the first hidden-object level. The EnterFirst methods go through a title list to
 * EnterLevel. In that level Watch starts the tutorial and finishes one step on a pinch, while
 * FindFirstItem, called from a step's callbacks, moves the same script on by DoStep or JumpToStep.
 */
#include "meta/tutorials/tutorial_steps.h"

#include <algorithm>

#include "data/catalogue/level_data.h"
#include "data/rules/saved_records.h"
#include "data/rules/stats_manager.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/messages/event_message.h"
#include "meta/tutorials/tutorial_script.h"
#include "modes/finding/camera_controller.h"
#include "rewards/get_item_panel_script.h"

namespace meta {

namespace {

/// Enters the first title of a list, when the list is loaded and not empty.
template <class Setting>
void EnterFirstOf(engine::Runtime& runtime, const char* what) {
    const auto& list = Setting::Instance(runtime);
    if (!list || list->titles.empty() || !list->titles.front()) {
        engine::log::Warn("没有可进入的{}关卡", what);
        return;
    }
    list->titles.front()->EnterLevel();
}

}  // namespace

// ---- the first hidden-object level

void TutorialMain::OnStart() {
    Start(Watch());
}

engine::Routine TutorialMain::Watch() {
    engine::Runtime& rt = runtime();
    // The level's tutorial begins once its ordered initialisation has made it current.
    co_await engine::Until([this, &rt] { return ts.get() && TutorialScript::current(rt) == ts.get(); });
    ts->StartTutorial(data::TutorialType::FindingGame);

    // A reference, so each pass of the loop reads the flag as it is now; a copy would never
    // change.
    bool& pinching = modes::CameraController::StartScaling(rt);
    bool last = !pinching;
    while (!pinchStepDone_) {
        if (pinching != last) {
            // A change is used up even when another step is on show. If the flag turns true
            // earlier and stays so, the waiting step is finished only when it turns false.
            last = pinching;
            TutorialScript* script = ts.get();
            TutoralActionSelection* step = collectedFirstItemStep.get();
            if (script && step && script->currentSelection() == step) {
                pinchStepDone_ = true;
                step->Finshed();
                break;
            }
        }
        co_await engine::NextFrame();
    }
}

void TutorialMain::EnterFirstGame() {
    engine::Runtime& rt = runtime();
    const auto& list = data::FindingGameTitleSetting::Instance(rt);
    if (!list) return;
    using LevelType = data::FindingGameLevelTitleInfo::LevelType;
    // Null titles and other types are passed over here, unlike in EnterFirstOf, which takes the
    // first entry or nothing.
    auto first = std::find_if(list->titles.begin(), list->titles.end(),
                              [](const auto& title) { return title && title->type == LevelType::Normal; });
    if (first == list->titles.end()) {
        engine::log::Warn("没有可进入的寻物关卡");
        return;
    }
    (*first)->EnterLevel();
}

void TutorialMain::FindFirstItem() {
    engine::Runtime& rt = runtime();
    TutorialScript* script = ts.get();
    engine::Object* item = rt.root().FindDeep(kFirstItemName);
    if (!script || !item) return;
    if (const auto& level = data::FindingGameLevelInfo::currentLevelInfo(rt)) {
        const auto saved =
            data::StatsManager::Of(rt).GetFGItemInfo<data::FGStatus>(framework::FindingType::NormalItem, level->name);
        const bool found = std::any_of(saved.begin(), saved.end(), [](const data::FGStatus& s) {
            return s.itemName == kFirstItemName && s.isFoundStatus;
        });
        if (found) {
            // An item already saved as found needs no tap: from step 3 this shows 5, where the
            // DoStep below would show 4.
            script->JumpToStep(script->currentStep() + 2);
            return;
        }
    }
    framework::EventMessage click;
    click.type = framework::EventType::PointerClick;
    click.senderName = kFirstItemName;
    click.sender = framework::AnyObject(*item);
    click.passingPosition = glm::vec3(item->WorldPosition(), 0);
    // Published before DoStep, while the script still shows this step. The message carries the
    // item's name, object and place in the form of a pointer click.
    rt.broker().Publish(click);
    script->DoStep();
}

void TutorialMain::ClickItemGetBtn() {
    rewards::GetItemPanelScript* page = rewards::GetItemPanelScript::Instance(runtime());
    if (page && page->isShowing()) page->ClosePanel();
}

// ---- the other modes' first levels

void TutorialBSFinding::EnterFirstBSFindingGame() {
    EnterFirstOf<data::BSFindingGameTitleSetting>(runtime(), "大场景寻物");
}

void TutorialDiff::EnterFirstDiffGame() {
    EnterFirstOf<data::DiffGameTitleSetting>(runtime(), "找不同");
}

void TutorialPuzzle::EnterFirstPuzzleGame() {
    EnterFirstOf<data::PuzzleGameTitleSetting>(runtime(), "解谜");
}

}  // namespace meta
