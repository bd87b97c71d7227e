/*
 * Keeps the home scenes' bars in step with the current scene and the saved player data. In the two
 * tab bars, OnStart marks the toggle of the scene already shown, and handlers turn a later
 * selection into a scene change. They share the remembered hidden-object home, which the sub-bar
 * writes and the bottom bar reads when its second tab is picked. The top bar has no such events
 * for its dots and level: it compares them with the stats on each update and writes only
 * differences.
 */
#include "meta/home/home_bars.h"

#include <string>

#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/animation/animation_controller.h"
#include "framework/scenes/scene_management_system.h"
#include "meta/sign_in/sign_up_panel_script.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace meta {

using framework::SceneManagementSystem;

// Compares by identity, not by name, so a copy of a home's SceneInfo gives -1. Null has to leave
// first: it would equal a home the catalogue has not set and pass for that home's tab.
int TabOfScene(engine::Runtime& runtime, const framework::SceneInfo* scene) {
    if (!scene) return -1;
    const auto& homes = data::CatalogueSettings::Of(runtime);
    if (scene == homes.targetFindingGameHomeScene.get()) return 0;
    if (scene == homes.normalfindingGameHomeScene.get() || scene == homes.bsfindingGameHomeScene.get()) return 1;
    if (scene == homes.puzzleGameHomeScene.get()) return 2;
    if (scene == homes.diffGameHomeScene.get()) return 3;
    return -1;
}

// ---- bottom bar

void MainBottonPanelScript::OnStart() {
    const int tab = TabOfScene(runtime(), SceneManagementSystem::CurrentScene(runtime()).get());
    if (tab >= 0 && static_cast<std::size_t>(tab) < toggles.size())
        if (auto* toggle = toggles[static_cast<std::size_t>(tab)].get()) toggle->SetIsOn(true, false);
    // A frame later the first tutorial, when it is the current one, begins on this home.
    engine::Runtime& rt = runtime();
    // Bound to the bar's lifetime, so a home left within that frame starts no tutorial.
    rt.scheduler().NextFrame().Subscribe(
        lifetime(), [&rt] { TutorialStarter::StartTutorial(rt, data::TutorialType::FindingGame); });
}

void MainBottonPanelScript::Init() {
    engine::Runtime& rt = runtime();
    // Started ahead of the prompt's early return, because the tabs must work on a bar that has no
    // prompt.
    Start(ConnectTabs());

    engine::Object* prompt = reviewRoot.get();
    if (!prompt) return;
    // The flag reads false when the save has none. Once it is set, the prompt stays hidden
    // whatever the switch says.
    const bool rated = data::SaveHandler::Of(rt).GetSystemData(hasGoneToMarketID, false);
    const bool offered = !rated && platform_sdk::KelvraSDKManager::Of(rt).GetSwitchState("showMarket");
    prompt->SetActive(offered);
    if (offered) {
        if (auto* open = reviewImage.get())
            open->OnClick([&rt] { ads::MyDorrinSDKManager::GotoMarket(rt); }, lifetime());
        if (auto* close = reviewImageButton.get())
            close->OnClick(
                [this] {
                    if (auto* p = reviewRoot.get()) p->SetActive(false);
                },
                lifetime());
    }
    // A click on the prompt opens the store and leaves the prompt standing; this text is what
    // takes it away. The object is looked up again on arrival, since it may be gone by then.
    Receive<std::string>()
        .Where([](const std::string& s) { return s == hasGoneToMarketID; })
        .Subscribe(*this, [this](const std::string&) {
            if (auto* p = reviewRoot.get()) p->SetActive(false);
        });
}

engine::Routine MainBottonPanelScript::ConnectTabs() {
    // A frame later, so that the tab selected for the current scene enters nothing.
    co_await engine::NextFrame();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::ui::Toggle* toggle = toggles[i].get();
        if (!toggle) continue;
        // The animation list may be shorter than the toggles; a tab without one still gets its
        // handler below.
        framework::AnimationController* anim = i < animActions.size() ? animActions[i].get() : nullptr;
        if (anim) {
            anim->SetAnimation(1, true, 1);
            // The callbacks are kept by the animation controller, so they hold a reference they
            // can test instead of a bare pointer to a toggle that may no longer exist.
            engine::Ref<engine::ui::Toggle> ref(toggle);
            engine::CallbackList<> lock, unlock;
            // A tab takes no presses while its own animation plays; the other tabs stay live.
            lock.Add([ref] {
                if (ref) ref->SetInteractable(false);
            });
            unlock.Add([ref] {
                if (ref) ref->SetInteractable(true);
            });
            anim->SetAnimationEvent(framework::AnimationController::AnimEvent::OnStart, std::move(lock));
            anim->SetAnimationEvent(framework::AnimationController::AnimEvent::OnEnd, std::move(unlock));
        }
        const int tab = static_cast<int>(i);
        toggle->OnValueChanged(
            [this, tab](bool on) {
                // The handler is also told when a tab turns off; reacting to that would enter the
                // scene of the tab being left.
                if (on) EnterTab(tab);
            },
            lifetime());
    }
}

void MainBottonPanelScript::EnterTab(int tab) {
    const auto index = static_cast<std::size_t>(tab);
    // The animation is optional: without a controller, or without its clip set, the tab still
    // enters its scene.
    if (index < animActions.size())
        if (framework::AnimationController* anim = animActions[index].get(); anim && anim->animCtrl)
            anim->Play(anim->animCtrl->defaultClip);
    engine::Runtime& rt = runtime();
    switch (tab) {
        case 0:
            SceneManagementSystem::EnterScene(rt, kTimedHomeScene);
            break;
        case 1:
            // Two homes share this tab, so it goes to the one the sub-bar remembered last.
            SceneManagementSystem::EnterScene(rt, MainFindingSubPanelScript::currentScene(rt));
            break;
        case 2:
            SceneManagementSystem::EnterScene(rt, kPuzzleHomeScene);
            break;
        case 3:
            SceneManagementSystem::EnterScene(rt, kDiffHomeScene);
            break;
        default:
            break;
    }
}

// ---- finding sub-bar

namespace {
// A type of its own gives this memory its own slot in the runtime, where it outlives the sub-bar
// that goes with each home scene.
struct RememberedFindingHome {
    std::shared_ptr<framework::SceneInfo> scene;
};
}  // namespace

// Returned by reference because the sub-bar assigns through it.
std::shared_ptr<framework::SceneInfo>& MainFindingSubPanelScript::currentScene(engine::Runtime& runtime) {
    return runtime.Slot<RememberedFindingHome>().scene;
}

void MainFindingSubPanelScript::Init() {
    engine::Runtime& rt = runtime();
    // Row order must match the toggles: row 0 is the normal list, row 1 the big scenes. The member
    // pointer defers the catalogue lookup until the toggle is picked.
    const std::pair<std::shared_ptr<framework::SceneInfo> data::CatalogueSettings::*, const char*> homes[] = {
        {&data::CatalogueSettings::normalfindingGameHomeScene, kNormalFindingHomeScene},
        {&data::CatalogueSettings::bsfindingGameHomeScene, kBigSceneHomeScene}};
    for (std::size_t i = 0; i < toggles.size() && i < std::size(homes); ++i) {
        engine::ui::Toggle* toggle = toggles[i].get();
        if (!toggle) continue;
        toggle->OnValueChanged(
            [&rt, home = homes[i].first, sceneName = homes[i].second](bool on) {
                if (!on) return;
                // Stored before entering, so that whatever runs during the scene change already
                // sees the new pick.
                currentScene(rt) = data::CatalogueSettings::Of(rt).*home;
                SceneManagementSystem::EnterScene(rt, sceneName);
            },
            lifetime());
    }
}

void MainFindingSubPanelScript::OnStart() {
    engine::Runtime& rt = runtime();
    const auto scene = SceneManagementSystem::CurrentScene(rt);
    // Without this, a null scene would match a home that the catalogue leaves unset.
    if (!scene) return;
    const auto& homes = data::CatalogueSettings::Of(rt);
    int tab = -1;
    if (scene == homes.normalfindingGameHomeScene) tab = 0;
    if (scene == homes.bsfindingGameHomeScene) tab = 1;
    // Any other scene leaves the remembered home as it was.
    if (tab < 0) return;
    currentScene(rt) = scene;
    if (static_cast<std::size_t>(tab) < toggles.size())
        if (auto* toggle = toggles[static_cast<std::size_t>(tab)].get()) toggle->SetIsOn(true, false);
}

// ---- top bar

bool ShopDotShown(int hammers, bool canTurntable, bool turntableHintDue) {
    // Two hammers alone show no dot, three do; either spin condition shows it with no hammers at
    // all.
    return hammers > 2 || canTurntable || turntableHintDue;
}

// Stops at the first reward not taken. With 5 titles, player level 2 asks about 1 and 2, while
// level 7 asks about 1 to 4 and never past the list.
bool AchievementDotShown(int titleCount, int playerLevel, const std::function<bool(int)>& rewardTaken) {
    for (int i = 1; i < titleCount && i <= playerLevel; ++i)
        if (!rewardTaken(i)) return true;
    return false;
}

void MainTopPanelScript::OnCreate() {
    if (auto* button = moreGameButton.get()) {
        button->object().SetActive(platform_sdk::KelvraSDKManager::Of(runtime()).GetSwitchState("mutualpush"));
        button->OnClick([this] { MoreGames(); }, lifetime());
    }
    // Run once right away, so the bar need not wait for its first update to be correct.
    Follow();
}

void MainTopPanelScript::OnUpdate(float) {
    Follow();
}

void MainTopPanelScript::Follow() {
    engine::Runtime& rt = runtime();
    // Stats are not read before the save is loaded. No retry is needed here, since the next update
    // calls this again.
    if (!data::SaveHandler::Of(rt).loaded()) return;
    auto& stats = data::StatsManager::Of(rt);
    // Called on every update, so it touches a dot only when its state differs, and skips one that
    // is not set.
    auto follow = [](engine::Object* dot, bool shown) {
        if (dot && dot->activeSelf() != shown) dot->SetActive(shown);
    };
    follow(redDotShop.get(), ShopDotShown(stats.GetItemCount(data::ItemType::Hammer), stats.CanTurntable(),
                                          stats.IsTimeToHintTurntable()));
    const int level = stats.CurrentPlayerLevel();
    const int titles = static_cast<int>(data::CatalogueSettings::Of(rt).playerTitles.size());
    follow(redDotAchievement.get(),
           AchievementDotShown(titles, level, [&stats](int i) { return stats.IsGotLevelUpItem(i); }));
    // The field starts at -1, which no 0-based level equals, so the first pass always writes the
    // text; level 0 is written as 1.
    if (level != shown_level_) {
        shown_level_ = level;
        if (auto* text = levelText.get()) text->SetText(std::to_string(level + 1));
    }
}

void MainTopPanelScript::MoreGames() {
    auto& sdk = platform_sdk::KelvraSDKManager::Of(runtime());
    // The remote string picks where the button leads; with any value other than the two below, a
    // click does nothing.
    const std::string jump = sdk.GetRemoteString("jump");
    if (jump == "oppo") {
        engine::log::Info("{}", kJumpOppoLog);
        sdk.LeisureGameSubject();
    } else if (jump == "dorrincenter") {
        engine::log::Info("{}", kJumpCentreLog);
        sdk.ShowGameCenter();
    }
}

}  // namespace meta
