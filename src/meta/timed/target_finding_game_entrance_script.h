#pragma once
// The timed mode's entrance on its home scene: the player's best score, a leaderboard of nine made-up
// opponents with the player's own row, and the start button. The opponents are made on the first visit
// and grow a little on each later day; the player's best enters the list where it belongs, or shows in
// its own row below with an estimated place.
//
// The start asks, when rewarded offers are allowed, whether to watch a video to start with 3 free
// flashlights; either way it counts the entry, reports the level start and enters the play scene.
//
// Needs the save loaded when created. Main thread only; tweens and subscriptions end with it.
#include <string>
#include <vector>

#include "data/catalogue/level_data.h"
#include "data/rules/saved_records.h"
#include "engine/anim/clip.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace data {
class BehaviourWithLanguageHolder;
}
namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace meta {

class TargetFindingGameEntranceScript : public engine::Component {
public:
    static constexpr const char* enterCountsID = "enterQVQCounts";
    static constexpr const char* levelFlowFullID = "levelFlowFullID";
    static constexpr const char* playerName = "you";
    /// The play scene, the reward-video position of the offered start, and the level-start report's scene.
    static constexpr const char* kRoundScene = "Game_大找茬";
    static constexpr const char* kFlashlightPosition = "flashlight";
    static constexpr const char* kStartReportScene = "levelList";
    /// Free flashlights of an offered start.
    static constexpr int kOfferedFlashlights = 3;
    // The entrance animation.
    static constexpr float kSlideFrom = -600;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kListSeconds = 0.3f;
    static constexpr float kListScrollFrom = 0.8f;

    engine::Ref<engine::RectTransform> rootTrans;
    engine::Ref<engine::text::Text> highScore;
    engine::Ref<engine::ui::Button> btnStart;
    engine::Ref<engine::ui::ScrollRect> scroller;
    data::FakeRankInfo info;
    engine::Curve curve;
    engine::Ref<data::BehaviourWithLanguageHolder> playerNameL;

    std::vector<data::NpcInfo> infos;

    void firstCheck();
    void GenerateNewNpc();
    void GetNpcInfo();
    void UpdateNpcInfo();
    void ShowRank();
    void StartRound();

    static void Describe(auto& s) {
        s.Field("rootTrans", &TargetFindingGameEntranceScript::rootTrans)
            .Field("highScore", &TargetFindingGameEntranceScript::highScore)
            .Field("btnStart", &TargetFindingGameEntranceScript::btnStart)
            .Field("scroller", &TargetFindingGameEntranceScript::scroller)
            .Custom("info", &TargetFindingGameEntranceScript::ReadInfo)
            .Field("curve", &TargetFindingGameEntranceScript::curve)
            .Field("playerNameL", &TargetFindingGameEntranceScript::playerNameL);
    }
    /// Reads the opponents' table from content: {npcInfos: [{name, value}]}.
    static void ReadInfo(TargetFindingGameEntranceScript& e, const engine::Node& n, engine::LoadContext& ctx);

protected:
    void OnCreate() override;
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    void SaveOpponents();
    void StartWithoutOffer();
    void StartWithVideo();
    void Animate();
};

}  // namespace meta
