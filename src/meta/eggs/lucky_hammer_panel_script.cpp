/*
 * Runs one opening of the egg panel, from the click that opens it to the message published once it
 * is hidden. Open resets the eggs, bar and milestones. A start tap draws the prize queue and runs
 * the Shuffle routine, and the eggs then call back through HasHammerForTap, ReserveHammer,
 * TakePrize and OnEggBroken. canUseHammerCount is this opening's allowance, while StatsManager
 * holds the hammers owned and the collection progress, and the two are brought together as eggs
 * break and hammers arrive. Init must have run before Open, which indexes items_ by cell.
 */
#include "meta/eggs/lucky_hammer_panel_script.h"

#include <algorithm>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/animation/activation_animation.h"
#include "meta/eggs/item_progress.h"
#include "meta/eggs/lucky_item.h"
#include "meta/shop/panel_dialog.h"
#include "meta/shop/panel_header.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/reward_pages.h"

namespace meta {

namespace {

// Accepts null, so an unassigned mask or button is skipped, and leaves an object alone when it is
// already in the wanted state.
void SetShown(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
// Turns an unset button into null, which SetShown ignores.
engine::Object* ObjectOf(const engine::Ref<engine::ui::Button>& b) {
    return b ? &b->object() : nullptr;
}

}  // namespace

// Meant to run once, since each run would append another nine eggs to items_. An egg's place in
// items_ is also its cell number, and egg 4, the middle of the three by three grid, is the one
// that shows the preview.
void LuckyHammerPanelScript::Init() {
    if (!rootTrans) throw engine::UsageError(object().path() + ": LuckyHammerPanelScript needs rootTrans");
    auto* templates = rewards::RewardPages::Of(runtime()).templates();
    if (!templates) throw engine::UsageError(object().path() + ": no template library for the eggs");
    for (int i = 0; i < eggCount; ++i) {
        engine::Object& egg = templates->InstantiateUnder(eggTemplate, *rootTrans);
        egg.SetName("egg" + std::to_string(i));
        auto& item = egg.Require<LuckyItem>();
        item.Setup(*this, i == kPreviewEgg);
        items_.push_back(&item);
    }
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenMessage;
        })
        .Subscribe(*this, [this](const framework::EventMessage& m) { Open(m); });
    if (btnClose) btnClose->OnClick([this] { OnCloseClick(); }, lifetime());
    if (btnStart) btnStart->OnClick([this] { OnStartClick(); }, lifetime());
    if (btnRV) btnRV->OnClick([this] { OnWatchClick(); }, lifetime());
}

glm::vec2 LuckyHammerPanelScript::Cell(int i) const {
    const int column = i % row, line = i / row;
    return {posiValueX * static_cast<float>(column), posiValueY * static_cast<float>(line)};
}

// Meant to be called for the eggs in ascending order. Each egg of the first row goes in at index 0
// ahead of the one before, so they end up as 2, 1, 0, while the last row is sent to the end one by
// one as 6, 7, 8. The middle row is not moved itself.
void LuckyHammerPanelScript::Layer(int i) {
    // The front row stands before the others and the back row behind, so hopping eggs overlap as they should.
    if (i < row)
        items_[i]->object().SetSiblingIndex(0);
    else if (i >= eggCount - row)
        items_[i]->object().SetSiblingIndex(static_cast<int>(rootTrans->childCount()) - 1);
}

void LuckyHammerPanelScript::Open(const framework::EventMessage& click) {
    // Cleared first, so a click that carries nothing cannot publish the message of an earlier
    // opening.
    hasEndMessage_ = false;
    if (auto carried = click.passingObject.As<framework::EventMessage>()) {
        endMessage_ = *carried;
        hasEndMessage_ = true;
    }
    engine::Ref<LuckyHammerPanelScript> self(this);
    framework::ShowHide(object(), true)
        .Subscribe(
            *this, [] {},
            [self] {
                if (auto* panel = self.get()) PlayHeader(panel->headerAnim.get());
            });
    auto& stats = data::StatsManager::Of(runtime());
    isStart = false;
    // The allowance is fixed here from the hammers held: five held gives three usable, none gives
    // zero. After this only AddHammer raises it and ReserveHammer lowers it.
    canUseHammerCount = std::clamp(stats.GetItemCount(data::ItemType::Hammer), 0, kMaxUsableHammers);
    useHammerCount = 0;
    for (int i = 0; i < eggCount; ++i) {
        items_[i]->ResetEgg();
        items_[i]->PlaceAt(Cell(i));
    }
    for (int i = 0; i < eggCount; ++i) Layer(i);
    SetShown(ObjectOf(btnRV), false);
    SetShown(optionMask.get(), false);

    const int p = stats.GetCollectionProgress();
    SetShown(endProgressMask.get(), p == MaxCollectionCount);
    // A bar tween still running would write over the value set on the next line.
    barTween_.Kill();
    SetBar(CollectionBarValue(p));
    UpdatePage();
    // Progress is capped at the maximum before it is turned into a number of milestones. Milestone
    // k is reached when k is below that number, so 2 shows milestones 0 and 1 and leaves the rest
    // locked.
    const int shown = MilestonesShown(CollectionBarValue(std::min(p, MaxCollectionCount)));
    for (std::size_t k = 0; k < itemsProgress.size(); ++k)
        if (auto* milestone = itemsProgress[k].get()) {
            milestone->HideItem();
            if (static_cast<int>(k) < shown) milestone->ShowItem();
        }
}

void LuckyHammerPanelScript::SetBar(float value) {
    if (collectionProgress) collectionProgress->SetValue(value, false);
}

// One tween at a time drives the bar, so starting a new one drops the old one. The slider is held
// through a Ref: if it goes away, the reads give 0 and the writes are skipped.
engine::Tween LuckyHammerPanelScript::TweenBar(float to, float seconds) {
    barTween_.Kill();
    engine::Ref<engine::ui::Slider> bar = collectionProgress;
    barTween_ = engine::Tweens::Of(runtime()).Float([bar] { return bar ? bar->value() : 0.f; },
                                                    [bar](float v) {
                                                        if (auto* b = bar.get()) b->SetValue(v, false);
                                                    },
                                                    to, seconds, lifetime());
    return barTween_;
}

void LuckyHammerPanelScript::UpdatePage() {
    auto& stats = data::StatsManager::Of(runtime());
    if (!isStart) {
        SetShown(ObjectOf(btnStart), true);
    } else {
        // The watch button appears only when a hammer would still be of use: none usable and at
        // least one egg unbroken.
        const bool eggLeft = std::any_of(items_.begin(), items_.end(), [](LuckyItem* e) { return !e->broken(); });
        SetShown(ObjectOf(btnRV), canUseHammerCount <= 0 && eggLeft);
    }
    const int p = stats.GetCollectionProgress();
    if (hammerCount) hammerCount->SetText("X " + std::to_string(canUseHammerCount));
    if (usedCount) usedCount->SetText("x" + std::to_string(p));
    // On a multiple of kMilestoneStep the bar is left where it was, so that MilestoneStep can run
    // it up to the milestone from there. During a restart the bar belongs to RestartBar's tween.
    if (p % kMilestoneStep != 0 && !restarting_) {
        barTween_.Kill();
        SetBar(CollectionBarValue(p));
    }
    // Exactly the maximum is a full bar that stays full; the next hammer used is what starts it
    // again.
    if (p > MaxCollectionCount) RestartBar();
}

bool LuckyHammerPanelScript::shuffling() const {
    return shuffle_.alive();
}

// With a usable hammer this draws the whole prize queue before the eggs move. Without one it
// offers a video or a notice, and a hammer won that way does not start the game: the player taps
// start again.
void LuckyHammerPanelScript::OnStartClick() {
    if (isStart) return;
    if (canUseHammerCount > 0) {
        itemQueue_ = RandomSortItemList(norItemsInfo_, rvItemsInfo_, [this] { return runtime().random().Value(); });
        StartGame();
        return;
    }
    if (ads::MyDorrinSDKManager::ShowRewardAdInterface(runtime()))
        OfferHammer(data::TextType::CheckMsg_AdHammerContinueItem, kStartVideoPosition);
    else
        ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_SmallTips,
                                    .message = data::TextType::CheckMsg_NoEnoughHammer});
}

void LuckyHammerPanelScript::OnWatchClick() {
    if (ads::MyDorrinSDKManager::ShowRewardAdInterface(runtime()))
        OfferHammer(data::TextType::CheckMsg_AdHammerContinue, kStartVideoPosition);
    else
        ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_SmallTips,
                                    .message = data::TextType::CheckMsg_NoEnoughHammer});
}

// The hammer is added from the video's callback, and only if the panel still exists by then. The
// exposure event goes out with the offer itself, whatever the player answers.
void LuckyHammerPanelScript::OfferHammer(data::TextType message, const char* position) {
    engine::Runtime& rt = runtime();
    engine::Ref<LuckyHammerPanelScript> self(this);
    const std::string where = position;
    ShowTableDialog(rt, {.title = data::TextType::CheckTitle_SmallTips, .message = message, .onOK = [self, where, &rt] {
                             ads::AdvertismentManager::Of(rt).ShowRV(
                                 [self] {
                                     if (auto* panel = self.get()) panel->AddHammer();
                                 },
                                 where);
                         }});
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
}

void LuckyHammerPanelScript::AddHammer() {
    auto& stats = data::StatsManager::Of(runtime());
    // The stock is raised before the allowance is compared with it. With none usable and none
    // held, it becomes 1 and the allowance min(0 + 1, 1) = 1.
    stats.AddItem(kPosition, true, {{data::ItemType::Hammer, 1}});
    // Hammers held stop at three; the game never counts one more than the player holds.
    canUseHammerCount = std::min(canUseHammerCount + 1, stats.GetItemCount(data::ItemType::Hammer));
    UpdatePage();
}

void LuckyHammerPanelScript::StartGame() {
    isStart = true;
    SetShown(ObjectOf(btnStart), false);
    SetShown(ObjectOf(btnRV), false);
    SetShown(optionMask.get(), true);
    shuffle_.Dispose();
    shuffle_ = Start(Shuffle());
}

// Purely for show: prizes belong to the order in which eggs are broken, not to an egg or a cell.
// With the constants as set it takes 2 + 3 + 3 = 8 seconds, and the eggs take taps only at the
// end.
engine::Routine LuckyHammerPanelScript::Shuffle() {
    items_[kPreviewEgg]->HidePreview(kPreviewCloseSeconds);
    co_await engine::Seconds(kPreviewCloseSeconds + kGatherWait);
    const glm::vec2 centre = Cell(kPreviewEgg);
    for (LuckyItem* egg : items_) egg->MoveToTargetPosi(centre);
    // This wait has to outlast the longest walk to the middle, about 269 units from a corner with
    // the default spacing. MoveToTargetPosi ignores an egg that is still moving, so a late one
    // would miss its walk back.
    co_await engine::Seconds(kSpreadWait);
    for (int i = 0; i < eggCount; ++i) {
        Layer(i);
        items_[i]->MoveToTargetPosi(Cell(i));
    }
    co_await engine::Seconds(kSpreadWait);
    SetShown(optionMask.get(), false);
    for (LuckyItem* egg : items_) egg->SetTappable(true);
}

// Only checks, so cracking an egg costs nothing.
bool LuckyHammerPanelScript::HasHammerForTap() {
    if (canUseHammerCount > 0) return true;
    OfferHammer(data::TextType::CheckMsg_AdHammerContinue, kEggVideoPosition);
    return false;
}

// Lowers the allowance only. The hammer leaves the player's stock in OnEggBroken, once the egg has
// opened.
bool LuckyHammerPanelScript::ReserveHammer() {
    if (!HasHammerForTap()) return false;
    canUseHammerCount -= 1;
    return true;
}

data::GetItemInfo LuckyHammerPanelScript::TakePrize() {
    auto& stats = data::StatsManager::Of(runtime());
    // The flag is saved as soon as the best prize is moved to the front, so the rule applies to a
    // single egg and not to later games.
    if (!stats.FirstLuckyEgg()) {
        BringBestPrizeFirst(itemQueue_);
        stats.SetFirstLuckyEgg();
    }
    // With nothing left in the queue the egg opens on a Null prize, which OnEggBroken does not
    // pay.
    if (itemQueue_.empty()) return {data::ItemType::Null, 0};
    const data::GetItemInfo prize = itemQueue_.front();
    itemQueue_.erase(itemQueue_.begin());
    return prize;
}

void LuckyHammerPanelScript::OnEggBroken(const data::GetItemInfo& prize) {
    auto& stats = data::StatsManager::Of(runtime());
    // The hammer is spent before the prize is paid. With three held and a hammer as the prize, the
    // stock goes 3, 2, 3; paid first, the prize would meet the limit of three and be lost.
    stats.UseItem(data::ItemType::Hammer, kPosition);
    useHammerCount += 1;
    stats.AddCollectionProgress(1);
    UpdatePage();
    // Progress is read again because UpdatePage may just have restarted the bar: 51 has become 1
    // by now.
    if (isStart) MilestoneStep(stats.GetCollectionProgress());
    EndCheck();
    if (prize.type == data::ItemType::Hammer)
        AddHammer();
    else if (prize.type != data::ItemType::Null)
        stats.AddItem(kPosition, true, EggPrizePayout(prize));
}

// Does nothing unless this progress lands on a milestone. For k = 1 the bar runs to two fifths of
// kCollectionBarMax, and the milestone opens only when the bar gets there.
void LuckyHammerPanelScript::MilestoneStep(int progress) {
    const int k = MilestoneReachedAt(progress);
    if (k < 0 || restarting_) return;
    const float perMilestone = kCollectionBarMax / kMilestoneCount;
    engine::Ref<LuckyHammerPanelScript> self(this);
    TweenBar(perMilestone * static_cast<float>(k + 1), kBarMilestoneSeconds).OnComplete([self, k, progress] {
        auto* panel = self.get();
        if (!panel) return;
        if (k < static_cast<int>(panel->itemsProgress.size()))
            if (auto* milestone = panel->itemsProgress[k].get()) milestone->AnimShowItem();
        if (progress == MaxCollectionCount) SetShown(panel->endProgressMask.get(), true);
    });
}

void LuckyHammerPanelScript::RestartBar() {
    if (restarting_) return;
    restarting_ = true;
    auto& stats = data::StatsManager::Of(runtime());
    const int overflow = stats.GetCollectionProgress() - MaxCollectionCount;
    // The book-keeping happens at once, so nothing that follows (another hammer, a tap on a milestone
    // during the bar's run) can pay a milestone twice; only the bar's run back to empty takes its time.
    // Each unclaimed milestone pays as its own claim would, one items page each.
    std::vector<std::vector<data::GetItemInfo>> unclaimed;
    // The claimed flags are read before the progress is reset. At progress 51 with only milestone
    // 4 unclaimed, that one reward is paid and the new bar starts from 1.
    for (int k = 0; k < kMilestoneCount; ++k)
        if (!stats.ProgressIsCollected(k)) unclaimed.push_back(MilestoneReward(k));
    for (auto& milestone : itemsProgress)
        if (auto* m = milestone.get()) m->Lock();
    stats.ResetCollectionProgress();
    stats.AddCollectionProgress(overflow);
    for (const auto& reward : unclaimed) stats.AddItem(kPosition, true, reward);

    SetShown(endProgressMask.get(), false);
    engine::Ref<LuckyHammerPanelScript> self(this);
    TweenBar(0, kBarRestartSeconds).OnComplete([self] {
        auto* panel = self.get();
        if (!panel) return;
        for (auto& milestone : panel->itemsProgress)
            if (auto* m = milestone.get()) m->HideItem();
        // Cleared before UpdatePage, which leaves the bar alone while a restart is under way.
        panel->restarting_ = false;
        panel->SetBar(CollectionBarValue(data::StatsManager::Of(panel->runtime()).GetCollectionProgress()));
        panel->UpdatePage();
    });
}

void LuckyHammerPanelScript::EndCheck() {
    if (!std::all_of(items_.begin(), items_.end(), [](LuckyItem* e) { return e->broken(); })) return;
    ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_Thanks,
                                .message = data::TextType::CheckMsg_ThanksForAllHammer});
}

void LuckyHammerPanelScript::OnCloseClick() {
    engine::Ref<LuckyHammerPanelScript> self(this);
    auto close = [self] {
        if (auto* panel = self.get()) panel->ClosePage();
    };
    const bool eggLeft = std::any_of(items_.begin(), items_.end(), [](LuckyItem* e) { return !e->broken(); });
    // A full allowance asks for confirmation even before the game has started. One or two hammers
    // do so only during a game with eggs left, so closing with two before the start goes straight
    // through.
    if (canUseHammerCount >= kMaxUsableHammers) {
        ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_Warning,
                                    .message = data::TextType::CheckMsg_UnuseHammer,
                                    .cancel = data::TextType::CheckCancel,
                                    .onOK = close});
    } else if (canUseHammerCount > 0 && isStart && eggLeft) {
        ShowTableDialog(runtime(), {.title = data::TextType::CheckTitle_Warning,
                                    .message = data::TextType::CheckMsg_HammerChanceRemain,
                                    .messageArgs = {std::to_string(canUseHammerCount)},
                                    .cancel = data::TextType::CheckCancel,
                                    .onOK = close});
    } else {
        ClosePage();
    }
}

void LuckyHammerPanelScript::ClosePage() {
    engine::Runtime& rt = runtime();
    platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::GoldenEggHammersUsed(useHammerCount));
    engine::Ref<LuckyHammerPanelScript> self(this);
    framework::ShowHide(object(), false)
        .Subscribe(
            *this, [] {},
            [self] {
                auto* panel = self.get();
                if (!panel) return;
                RewindHeader(panel->headerAnim.get());
                if (panel->hasEndMessage_) {
                    // Cleared before publishing, so a listener that reopens the panel at once with
                    // a new message does not have that one wiped.
                    panel->hasEndMessage_ = false;
                    panel->runtime().broker().Publish(panel->endMessage_);
                }
            });
}

void LuckyHammerPanelScript::OnDisable() {
    shuffle_.Dispose();
    barTween_.Kill();
    // The killed tween no longer reaches the completion that clears this, and left set it would
    // block later milestones and restarts. RestartBar has already settled progress and rewards by
    // then, so cutting the run short loses nothing.
    restarting_ = false;
}

}  // namespace meta
