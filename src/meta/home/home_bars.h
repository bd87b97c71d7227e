#pragma once
// The frame every mode's home scene carries around its level list: the bottom bar of four mode tabs (with
// the store-rating prompt), the sub-bar of the two hidden-object homes (normal list / big scenes), and the
// top bar (player level, red dots on the shop and achievement buttons, the more-games button).
//
// What the bars' buttons open (shop, sign-in, achievements, settings) opens itself on the button's click
// message: the buttons are objects named "button_Shop", "button_Sign", "button_Achievement" and
// "button_Setting" that publish PointerClick. Main thread only; the bars live with their home scene and
// everything they subscribe ends with them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"
#include "framework/scenes/scene_info.h"

namespace engine {
class Routine;
namespace text {
class Text;
}
namespace ui {
class Button;
class Toggle;
}  // namespace ui
}  // namespace engine
namespace framework {
class AnimationController;
}

namespace meta {

/// The scene names of the homes the tabs lead to.
inline constexpr const char* kTimedHomeScene = "Main_大找茬";
inline constexpr const char* kNormalFindingHomeScene = "Main_普通寻物";
inline constexpr const char* kBigSceneHomeScene = "Main_大场景寻物";
inline constexpr const char* kPuzzleHomeScene = "Main_解谜";
inline constexpr const char* kDiffHomeScene = "Main_找不同";

/// The bottom bar's tab of a home scene: 0 timed, 1 hidden objects (both finding homes), 2 puzzles,
/// 3 spot the difference; -1 for any other scene (or none).
int TabOfScene(engine::Runtime& runtime, const framework::SceneInfo* scene);

class MainBottonPanelScript : public engine::Component,
                              public framework::IInitHandler,
                              public framework::NeedsInitiator {
public:
    static constexpr int kTabCount = 4;

    /// One press animation per tab, in the order of `toggles`.
    std::vector<engine::Ref<framework::AnimationController>> animActions;
    /// 0 timed, 1 hidden objects, 2 puzzles, 3 spot the difference.
    std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    /// The rating prompt: a click opens the store's rating page; its close mark hides it for this scene.
    engine::Ref<engine::ui::Button> reviewImage;
    engine::Ref<engine::ui::Button> reviewImageButton;
    engine::Ref<engine::Object> reviewRoot;

    /// Save key of the rated flag, and the text the broker carries once a rating was rewarded.
    static constexpr const char* hasGoneToMarketID = "hasGoneToMarketID";

    /// Next frame: the tabs' press animations and handlers; now: the rating prompt.
    void Init() override;

    static void Describe(auto& s) {
        s.Field("animActions", &MainBottonPanelScript::animActions)
            .Field("toggles", &MainBottonPanelScript::toggles)
            .Field("reviewImage", &MainBottonPanelScript::reviewImage)
            .Field("reviewImageButton", &MainBottonPanelScript::reviewImageButton)
            .Field("reviewRoot", &MainBottonPanelScript::reviewRoot);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    /// Selects the current scene's tab, without entering anything.
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine ConnectTabs();
    void EnterTab(int tab);
};

class MainFindingSubPanelScript : public engine::Component,
                                  public framework::IInitHandler,
                                  public framework::NeedsInitiator {
public:
    /// 0 the normal hidden-object list, 1 the big scenes.
    std::vector<engine::Ref<engine::ui::Toggle>> toggles;

    /// The hidden-object home last shown or picked in this run; empty at start.
    static std::shared_ptr<framework::SceneInfo>& currentScene(engine::Runtime& runtime);

    void Init() override;

    static void Describe(auto& s) { s.Field("toggles", &MainFindingSubPanelScript::toggles); }

protected:
    void OnCreate() override { AddCompanions(object()); }
    /// Selects the sub-tab of the current scene and remembers it.
    void OnStart() override;
    bool wantsUpdate() const override { return false; }
};

/// Whether the shop's red dot shows: more than two hammers, the free spin, or the spin reminder due.
bool ShopDotShown(int hammers, bool canTurntable, bool turntableHintDue);
/// Whether the achievements' red dot shows: some title after the first (index 1 .. titleCount - 1)
/// reached (index <= playerLevel) whose reward is not taken.
bool AchievementDotShown(int titleCount, int playerLevel, const std::function<bool(int)>& rewardTaken);

class MainTopPanelScript : public engine::Component {
public:
    /// Log lines of the more-games jumps.
    static constexpr const char* kJumpOppoLog = "更多游戏跳转-oppo";
    static constexpr const char* kJumpCentreLog = "更多游戏跳转-Dorrin游戏中心";

    /// The player level, 1 for the first.
    engine::Ref<engine::text::Text> levelText;
    engine::Ref<engine::Object> redDotShop;
    engine::Ref<engine::Object> redDotAchievement;
    /// Shown only while the "mutualpush" switch is on.
    engine::Ref<engine::ui::Button> moreGameButton;

    static void Describe(auto& s) {
        s.Field("levelText", &MainTopPanelScript::levelText)
            .Field("redDotShop", &MainTopPanelScript::redDotShop)
            .Field("redDotAchievement", &MainTopPanelScript::redDotAchievement)
            .Field("moreGameButton", &MainTopPanelScript::moreGameButton);
    }

protected:
    void OnCreate() override;
    /// Follows the dots and the level.
    void OnUpdate(float dt) override;

private:
    void Follow();
    void MoreGames();

    int shown_level_ = -1;
};

}  // namespace meta
