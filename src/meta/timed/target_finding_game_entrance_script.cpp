/*
 * Builds the entrance in two steps. OnCreate makes sure that opponents exist in the save; OnStart
 * loads them into infos, lets them grow when a rank change is allowed, and draws the board. infos
 * is the working copy of the saved slots, and any change to it goes back through SaveOpponents.
 * The start button leads to one of two paths, with or without the video, and both set the
 * flashlights, report the level start and enter the play scene.
 */
#include "meta/timed/target_finding_game_entrance_script.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/language/language_components.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "framework/scenes/scene_management_system.h"
#include "meta/timed/timed_rank.h"
#include "modes/timed/timed_dialog.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace meta {
namespace {

// Follows child indices down from the row: {0, 0} is the first child of the first child. Gives
// null when a step has no such child or the last object has no text, so callers test the result.
engine::text::Text* TextAt(engine::Object& row, std::initializer_list<std::size_t> path) {
    engine::Object* o = &row;
    for (std::size_t i : path) {
        if (i >= o->childCount()) return nullptr;
        o = &o->ChildAt(i);
    }
    return o->Get<engine::text::Text>();
}

void Fade(engine::Runtime& rt, engine::ui::CanvasGroup& group, float from, float seconds, float delay,
          engine::Lifetime& owner) {
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    // Applied at once because the tween may start late; otherwise the group would stand at its old
    // alpha during the delay and then jump.
    group.alpha = from;
    engine::Tweens::Of(rt)
        .Float([ref] { return ref ? ref->alpha : 1.f; },
               [ref](float a) {
                   if (ref) ref->alpha = a;
               },
               1.f, seconds, owner)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void TargetFindingGameEntranceScript::ReadInfo(TargetFindingGameEntranceScript& e, const engine::Node& n,
                                               engine::LoadContext&) {
    e.info = *data::ReadFakeRankInfo(n);
}

void TargetFindingGameEntranceScript::OnCreate() {
    infos.clear();
    if (auto* t = highScore.get())
        t->SetText(std::to_string(data::StatsManager::Of(runtime()).TargetFindingHighScore()));
    // Has to run before OnStart, which reads the opponents back from the save.
    firstCheck();
    if (auto* b = btnStart.get()) b->OnClick([this] { StartRound(); }, lifetime());
}

void TargetFindingGameEntranceScript::OnStart() {
    Animate();
    // The order matters: growth works on the loaded list, and the board is drawn from the grown
    // one.
    GetNpcInfo();
    UpdateNpcInfo();
    ShowRank();
}

void TargetFindingGameEntranceScript::Animate() {
    engine::Runtime& rt = runtime();
    engine::Tweens& tweens = engine::Tweens::Of(rt);
    if (engine::RectTransform* panel = rootTrans.get()) {
        // Read before the tween moves the panel, so that the slide ends where content placed it.
        // Only y changes, starting from kSlideFrom.
        const glm::vec2 place = panel->anchoredPosition();
        tweens.MoveAnchored(*panel, place, kSlideSeconds)
            .From(glm::vec2(place.x, kSlideFrom))
            .SetEase(engine::Ease::Linear);
        if (auto* group = panel->object().Get<engine::ui::CanvasGroup>())
            Fade(rt, *group, 0, kSlideSeconds, 0, lifetime());
    }
    engine::ui::ScrollRect* list = scroller.get();
    if (!list || !list->content) return;
    // The list waits for the panel: its fade starts at 0.5 s, when the slide ends, and is done at
    // 0.8 s.
    if (auto* group = list->content->object().Get<engine::ui::CanvasGroup>())
        Fade(rt, *group, 0, kListSeconds, kSlideSeconds, lifetime());
    engine::Ref<engine::ui::ScrollRect> ref(*list);
    // The scroll ends at the position the list has now, and shares its delay and length with the
    // list's fade.
    const float to = list->normalizedPosition().y;
    tweens
        .Float([ref] { return ref ? ref->normalizedPosition().y : 0.f; },
               [ref](float y) {
                   if (ref) ref->SetVerticalNormalizedPosition(y);
               },
               to, kListSeconds, lifetime())
        .From(kListScrollFrom)
        .SetDelay(kSlideSeconds)
        .SetEase(engine::Ease::Linear);
}

void TargetFindingGameEntranceScript::firstCheck() {
    // An unnamed first slot stands for a save without opponents; the other slots are not looked
    // at.
    if (data::StatsManager::Of(runtime()).TargetFindingHighNpcScore(1).npcName.empty()) GenerateNewNpc();
}

void TargetFindingGameEntranceScript::SaveOpponents() {
    data::StatsManager& stats = data::StatsManager::Of(runtime());
    // Slots in the save count from 1, so infos[0] goes to slot 1. A shorter list leaves the
    // remaining slots as they were.
    for (std::size_t i = 0; i < infos.size() && i < static_cast<std::size_t>(kOpponentSlots); ++i)
        stats.SetNpcScore(static_cast<int>(i) + 1, infos[i]);
    stats.ChangedRank();
    // Applied once, after all slots and the rank change are set, rather than for each slot.
    data::SaveHandler::Of(runtime()).ApplyChangesToDatabase();
}

void TargetFindingGameEntranceScript::GenerateNewNpc() {
    infos = GenerateOpponents(info.npcInfos, runtime().random());
    // A table with too few rows is only logged; the opponents it does give are saved and used.
    if (infos.size() < static_cast<std::size_t>(kOpponentSlots))
        engine::log::Error("{}: 排行榜对手不足 {} 个", object().path(), kOpponentSlots);
    SaveOpponents();
}

void TargetFindingGameEntranceScript::GetNpcInfo() {
    data::StatsManager& stats = data::StatsManager::Of(runtime());
    infos.clear();
    // Reads every slot, filled or not, so infos has kOpponentSlots entries afterwards.
    for (int slot = 1; slot <= kOpponentSlots; ++slot) infos.push_back(stats.TargetFindingHighNpcScore(slot));
}

void TargetFindingGameEntranceScript::UpdateNpcInfo() {
    // Without this gate the opponents would grow on every visit to the scene.
    if (!data::StatsManager::Of(runtime()).CanChangeRank()) return;
    infos = GrowOpponents(std::move(infos), info.npcInfos, runtime().random());
    SaveOpponents();
}

void TargetFindingGameEntranceScript::ShowRank() {
    engine::ui::ScrollRect* list = scroller.get();
    if (!list || !list->content) return;
    engine::Object& rows = list->content->object();
    const int best = data::StatsManager::Of(runtime()).TargetFindingHighScore();
    // A copy, because InsertPlayer adds the player and drops the last opponent; infos must keep
    // opponents only.
    std::vector<data::NpcInfo> board = infos;
    const bool inserted = InsertPlayer(board, best);
    const std::string me = playerNameL ? playerNameL->holderValue() : std::string();
    // The last child is the player's own row, so ten children leave nine for the board.
    const std::size_t opponentRows = rows.childCount() > 0 ? rows.childCount() - 1 : 0;
    for (std::size_t k = 0; k < opponentRows && k < board.size(); ++k) {
        engine::Object& row = rows.ChildAt(k);
        // The inserted player is recognised by name and shown under the localised one.
        // InsertPlayer's row name therefore has to equal playerName.
        if (auto* t = TextAt(row, {1})) t->SetText(board[k].npcName == playerName ? me : board[k].npcName);
        if (auto* t = TextAt(row, {0, 0})) t->SetText(std::to_string(board[k].npcScore));
    }
    if (rows.childCount() == 0) return;
    engine::Object& own = rows.ChildAt(rows.childCount() - 1);
    // The player appears either on the board or in this row, never in both.
    own.SetActive(!inserted);
    if (inserted) return;
    if (auto* t = TextAt(own, {1})) t->SetText(me);
    if (auto* t = TextAt(own, {0, 0})) t->SetText(std::to_string(best));
    // The board is sorted highest first, so its last entry holds the score to beat; an empty board
    // gives 0.
    const int lowest = board.empty() ? 0 : board.back().npcScore;
    if (auto* t = TextAt(own, {2, 0})) t->SetText(RankText(best, lowest, curve));
}

void TargetFindingGameEntranceScript::StartRound() {
    engine::Runtime& rt = runtime();
    // Without rewarded offers there is nothing to ask, so the round starts straight away.
    if (!ads::MyDorrinSDKManager::ShowRewardAdInterface(rt)) return StartWithoutOffer();
    engine::Ref<TargetFindingGameEntranceScript> self(this);
    modes::ShowTimedDialog(rt, {.title = data::TextType::CheckTitle_SmallTips,
                                .message = data::TextType::CheckMsg_AdGetFlashLightThreeStart,
                                .ok = data::TextType::CheckOK,
                                .cancel = data::TextType::CheckCancel,
                                // The dialog can outlive the entrance (a scene change while it closes):
                                // the choice then starts nothing.
                                .onOK =
                                    [self] {
                                        if (auto* entrance = self.get()) entrance->StartWithVideo();
                                    },
                                .onCancel =
                                    [self] {
                                        if (auto* entrance = self.get()) entrance->StartWithoutOffer();
                                    }});
}

void TargetFindingGameEntranceScript::StartWithoutOffer() {
    engine::Runtime& rt = runtime();
    data::SaveHandler& save = data::SaveHandler::Of(rt);
    // Clears flashlights that an earlier offered start may have left.
    data::StatsManager::Of(rt).SetTmpHLItem(0);
    // The number is read before it is raised: with nothing saved, the first entry reports "a_1"
    // and stores 2.
    const int count = save.GetSystemData(enterCountsID, 1);
    save.SetSystemData(enterCountsID, count + 1, true);
    platform_sdk::KelvraSDKManager::Of(rt).OnLevelStart("a_" + std::to_string(count), kStartReportScene);
    framework::SceneManagementSystem::EnterScene(rt, kRoundScene);
}

void TargetFindingGameEntranceScript::StartWithVideo() {
    engine::Runtime& rt = runtime();
    // The start stands even if the entrance is gone when the reward arrives: it touches nothing of it.
    ads::AdvertismentManager::Of(rt).ShowRV(
        [&rt] {
            // A note that the reward came, not an error: error lines are what the test tools take for faults.
            engine::log::Info("进入添加手电筒广告回调");
            data::SaveHandler& save = data::SaveHandler::Of(rt);
            // Set before the scene change, so the flashlights are in place when the play scene
            // comes up.
            data::StatsManager::Of(rt).SetTmpHLItem(kOfferedFlashlights);
            const int count = save.GetSystemData(enterCountsID, 1);
            if (save.GetSystemData(levelFlowFullID, true)) save.SetSystemData(enterCountsID, count + 1, true);
            platform_sdk::KelvraSDKManager::Of(rt).OnLevelStart("a_" + std::to_string(count), kStartReportScene);
            framework::SceneManagementSystem::EnterScene(rt, kRoundScene);
            save.SetSystemData(levelFlowFullID, false);
        },
        kFlashlightPosition);
}

}  // namespace meta
