/*
 * Fills the cells of the level lists and carries out clicks on them. A SetCell keeps the title
 * cast to its own game's type and draws the shared parts through ShowTitle. A click travels from
 * OnPointerClick, which only sets a flag, through the press effect's action to Click, where
 * ClickOutcome picks one of the outcomes; the subclasses supply the lock kind and the explanation.
 * Dialogs, gift pages and videos can outlast a cell, so their callbacks hold the level by shared
 * pointer and reach the cell through a Ref that is checked before use.
 */
#include "meta/levels/level_cells.h"

#include <charconv>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/level_data.h"
#include "data/language/language_holder.h"
#include "data/rules/stats_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/image.h"
#include "framework/widgets/cell_effect.h"
#include "meta/levels/message_texts.h"
#include "rewards/get_game_gift.h"

namespace meta {

using data::TextType;

namespace {

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) return;
    // The colour is copied, changed and written back whole, so red, green and blue keep their
    // values.
    glm::vec4 c = image->color;
    c.a = alpha;
    image->color = c;
}

/// Appends the lock's shake to `seq` from `at`: out, over and back, kShakeLoops times.
void AppendShake(engine::Runtime& rt, engine::Sequence& seq, engine::Object& lock, float at) {
    auto& tweens = engine::Tweens::Of(rt);
    // One pass swings out to one side, across to the other and back to rest, so it lasts two outs
    // and one over. Pass number i starts at `at` plus i passes, which places the loops end to end
    // without a gap.
    const float pass = 2 * LevelCell::kShakeOut + LevelCell::kShakeOver;
    for (int i = 0; i < LevelCell::kShakeLoops; ++i) {
        const float start = at + static_cast<float>(i) * pass;
        seq.Insert(start, tweens.Rotate(lock, -LevelCell::kShakeDegrees, LevelCell::kShakeOut));
        // This swing covers twice the angle of the others, from minus to plus kShakeDegrees, and
        // so has a duration of its own.
        seq.Insert(start + LevelCell::kShakeOut, tweens.Rotate(lock, LevelCell::kShakeDegrees, LevelCell::kShakeOver));
        seq.Insert(start + LevelCell::kShakeOut + LevelCell::kShakeOver, tweens.Rotate(lock, 0, LevelCell::kShakeOut));
    }
}

/// The title before `t` in `list`, or null for the first one or one not listed.
template <class List>
const data::LevelTitleInfo* Previous(const std::shared_ptr<List>& list, const data::LevelTitleInfo* t) {
    if (!list || !t) return nullptr;
    const int index = list->IndexOf(t);
    // The first title has index 0 and nothing before it; a title at index 3 gives `titles[2]`. The
    // pointer returned is borrowed from the list, which must stay loaded while it is used.
    if (index <= 0) return nullptr;
    return list->titles[static_cast<std::size_t>(index - 1)].get();
}

}  // namespace

// ---- LevelCell

void LevelCell::OnCreate() {
    if (engine::Object* lockObject = _lockIcon.get()) {
        // The shake is built once and replayed by Shake. Without SetAutoKill(false) it would be
        // gone after its first run, and the rewind leaves it waiting at its start.
        lockedSeq = engine::Tweens::Of(runtime()).MakeSequence(lifetime());
        AppendShake(runtime(), lockedSeq, *lockObject, 0);
        lockedSeq.SetEase(engine::Ease::Linear).SetAutoKill(false);
        lockedSeq.Rewind();
    }
    if (framework::CellEffect* effect = pressFeedback()) {
        engine::Ref<LevelCell> self(this);
        // The effect may already have an action; it is kept and run first, so the cell adds to it
        // and does not replace it.
        auto previous = std::move(effect->clickedAction);
        effect->clickedAction = [self, previous] {
            if (previous) previous();
            // The cell is looked up only after the earlier action has run, since that action could
            // have destroyed it. The flag is cleared before Click, so one pointer click is handled
            // once, even if Click leads back here.
            LevelCell* cell = self.get();
            if (!cell || !cell->clicked_) return;
            cell->clicked_ = false;
            cell->Click();
        };
    }
}

void LevelCell::OnPointerClick(engine::input::PointerEvent&) {
    // Only notes the click. The action set in OnCreate does the work when the press effect calls
    // it, and without this flag that action does nothing for the cell.
    clicked_ = true;
}

void LevelCell::OnDestroy() {
    // The shake does not end itself, so it is killed with the cell; the handle is then emptied,
    // and a late Shake finds it invalid.
    if (lockedSeq.valid() && !lockedSeq.killed()) lockedSeq.Kill();
    lockedSeq = {};
}

void LevelCell::ShowTitle(const data::LevelTitleInfo& t, float lockedAlpha) {
    // A title without a thumbnail leaves the former sprite, so a reused cell keeps the picture it
    // had.
    if (auto* thumb = _thumbImage.get(); thumb && t.levelThumb) thumb->sprite = t.levelThumb;
    const bool unlocked = t.unlocked();
    if (engine::Object* lockObject = _lockIcon.get()) lockObject->SetActive(!unlocked);
    // The cover is made transparent and not switched off; locked cells get the strength that the
    // caller passes.
    SetAlpha(_mask.get(), unlocked ? 0.f : lockedAlpha);
    if (engine::Object* stars = starRoot.get()) {
        const int best = t.heighestStar();
        // Children are stars in order: with a best of 2 and three children, the first two are
        // shown and the third is hidden. A best of 0 hides them all.
        for (std::size_t i = 0; i < stars->childCount(); ++i) stars->ChildAt(i).SetActive(static_cast<int>(i) < best);
    }
}

void LevelCell::ShowHammer(engine::Object* badge, bool found) {
    if (!badge) return;
    badge->SetActive(true);
    // The badge itself marks a hammer level, and its first child marks the hammer as found. A
    // badge without children shows just the first of these.
    if (found && badge->childCount() > 0) badge->ChildAt(0).SetActive(true);
}

void LevelCell::Shake() {
    // Restart begins from the start each time, so a click during a running shake starts it over.
    if (lockedSeq.valid() && !lockedSeq.killed()) lockedSeq.Restart();
}

void LevelCell::Click() {
    data::LevelTitleInfo* t = title();
    if (!t) return;
    engine::Runtime& rt = runtime();
    // Cells take no pointer messages (the list scrolls under them), so they sound their click themselves.
    data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).clickSound);
    // The decision is made from values read at this moment: lock state, stars, lock kind, keys
    // held and whether reward offers are open. The switch below only carries it out, so a new rule
    // belongs in ClickOutcome and a new outcome needs a case here.
    const CellClick outcome =
        ClickOutcome(t->unlocked(), t->star(), lock(), data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key),
                     ads::MyDorrinSDKManager::ShowRewardAdInterface(rt));
    switch (outcome) {
        case CellClick::Enter:
            t->EnterLevel();
            break;
        case CellClick::EnterThroughGift:
            EnterFresh(*t);
            break;
        case CellClick::AskRestart:
            AskRestart(*t);
            break;
        case CellClick::ExplainLock:
            // The shake comes before the explanation, so the lock still answers the click when
            // ExplainLock has nothing to say, as for a first level with no previous title.
            Shake();
            ExplainLock();
            break;
        case CellClick::OfferVideoUnlock:
            Shake();
            OfferVideoUnlock();
            break;
        case CellClick::Nothing:
            break;
    }
}

void LevelCell::EnterFresh(data::LevelTitleInfo& t) {
    // The page may close after the cell is gone, so the callback owns a share of the level. This
    // requires the title to be owned by a shared pointer already.
    std::shared_ptr<data::LevelTitleInfo> level = t.shared_from_this();
    rewards::GetGameGift* gift = rewards::GetGameGift::Instance(runtime());
    // Without a gift page there is nothing to wait for, and the level is entered at once.
    if (!gift) return level->EnterLevel();
    // The level is entered when the page closes, whether or not the gift was taken.
    gift->OpenPage(rewards::GameGiftPageType::Start, [level] { level->EnterLevel(); });
}

void LevelCell::AskRestart(data::LevelTitleInfo& t) {
    engine::Runtime& rt = runtime();
    std::shared_ptr<data::LevelTitleInfo> level = t.shared_from_this();
    engine::Ref<LevelCell> self(this);
    // Both buttons lead into the level. OK clears the progress first, since entering reads what is
    // saved, while cancel goes on with the stars already found; the message names their number.
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_SmallTips),
                    .message = MessageText(rt, TextType::CheckMsg_GotStartRestart, {std::to_string(t.star())}),
                    .btnOkStr = MessageText(rt, TextType::CheckOKRestart),
                    .btnCancelStr = MessageText(rt, TextType::CheckCancelContinue),
                    .btnOKAction =
                        [self, level] {
                            if (LevelCell* cell = self.get()) cell->ResetProgress(*level);
                            level->EnterLevel();
                        },
                    .btnCancelAcion = [level] { level->EnterLevel(); }});
}

void LevelCell::ResetProgress(data::LevelTitleInfo& t) {
    auto& stats = data::StatsManager::Of(runtime());
    const std::string name = t.levelDataName();
    // The saved items have a different status type for each kind of game, so the template argument
    // must match the one the kind is stored with. Both normal kinds share FGStatus, and difference
    // levels are keyed by strings.
    switch (t.findingType()) {
        case framework::FindingType::NormalItem:
        case framework::FindingType::BigNormalItem:
            stats.ResetFGItemInfo<data::FGStatus>(t.findingType(), name);
            break;
        case framework::FindingType::ItemDiff:
            stats.ResetFGItemInfo<std::string>(t.findingType(), name);
            break;
        case framework::FindingType::PuzzleItem:
            stats.ResetFGItemInfo<data::PGStatus>(t.findingType(), name);
            break;
    }
    // The star count is kept apart from the item records, so it is cleared as well, whatever the
    // kind. Otherwise the next click would still see stars from the old run.
    t.SetStarCount(0);
}

void LevelCell::UnLockAnim(std::function<void()> callback) {
    engine::Runtime& rt = runtime();
    auto& tweens = engine::Tweens::Of(rt);
    // This is a sequence of its own, separate from `lockedSeq`, because it also fades the lock and
    // its cover and is played once. It is bound to the cell's lifetime.
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    if (engine::Object* lockObject = _lockIcon.get()) {
        AppendShake(rt, seq, *lockObject, kUnlockShakeAt);
        if (auto* lockImage = lockObject->Get<engine::ui::Image>())
            seq.Insert(kUnlockFadeAt, tweens.Fade(*lockImage, 0, kUnlockFade));
    }
    if (auto* mask = _mask.get()) seq.Insert(kUnlockFadeAt, tweens.Fade(*mask, 0, kUnlockFade));
    // The sequence keeps its length when the cell has no lock or cover to fade.
    seq.Insert(kUnlockFadeAt + kUnlockFade, tweens.DelayedCall(
                                                0, [] {}, lifetime()));
    // An empty callback is allowed and is not registered; WatchForUnlock passes one, as its unlock
    // is saved before the animation starts.
    if (callback) seq.OnComplete(std::move(callback));
}

// ---- numbered cells

int NumberedLevelCell::shownNumber() const {
    const engine::text::Text* label = _index.get();
    if (!label) return 0;
    // The number stays 0 when the label does not begin with digits, since from_chars then leaves
    // it untouched. A label "12" gives 12, and reading stops at the first character that is not a
    // digit.
    int number = 0;
    const std::string& text = label->text;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The level to finish first is the one just before this cell, so its number is the shown one less
// 1: a cell numbered 12 names level 11.
void NumberedLevelCell::ExplainByNumber(TextType message) {
    engine::Runtime& rt = runtime();
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_SmallTips),
                    .message = MessageText(rt, message, {std::to_string(shownNumber() - 1)}),
                    .btnOkStr = MessageText(rt, TextType::CheckOK)});
}

void LevelTitleFindingCellScript::SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo, int index) {
    // The cast gives null for a title of another game. The cell then still draws the common parts
    // from `titleInfo`, but has no section type to go by.
    _titleInfo = std::dynamic_pointer_cast<data::FindingGameLevelTitleInfo>(titleInfo);
    if (!titleInfo) return;
    if (titleInfo->isHammerLevel)
        ShowHammer(hammerIcon.get(),
                   data::StatsManager::Of(runtime()).isFindingGameFoundHammer(titleInfo->levelDataName()));
    if (auto* label = _index.get()) label->SetText(std::to_string(index));
    ShowTitle(*titleInfo, kLockedAlpha);
    // Video levels that are still locked are represented by the list's header, so their own cells
    // are switched off. The test comes last, after the cell has been filled.
    if (_titleInfo && _titleInfo->type == data::FindingGameLevelTitleInfo::LevelType::RewardVideo &&
        !_titleInfo->unlocked())
        object().SetActive(false);
}

CellLock LevelTitleFindingCellScript::lock() const {
    using Type = data::FindingGameLevelTitleInfo::LevelType;
    // Without a hidden-object title there is no section type, and the cell counts as locked by the
    // level before it, like a Normal one.
    if (!_titleInfo) return CellLock::FinishPrevious;
    switch (_titleInfo->type) {
        case Type::Normal:
            return CellLock::FinishPrevious;
        case Type::MustVideo:
            return CellLock::Video;
        case Type::RewardVideo:
            return CellLock::FromHeader;
    }
    return CellLock::FinishPrevious;
}

void LevelTitleFindingCellScript::ExplainLock() {
    ExplainByNumber(TextType::CheckMsg_UnlockBeforeFinishLevelIndexFinding);
}

void LevelTitleFindingCellScript::OfferVideoUnlock() {
    engine::Runtime& rt = runtime();
    engine::Ref<LevelTitleFindingCellScript> self(this);
    // First of two dialogs: it states the condition, and its OK leads to WatchForUnlock, which
    // offers the video. If the cell has gone by then, the second dialog does not appear.
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_SmallTips),
                    .message = MessageText(rt, TextType::CheckMsg_UnlockUseKeyThree),
                    .btnOkStr = MessageText(rt, TextType::CheckOK),
                    .btnOKAction = [self] {
                        if (auto* cell = self.get()) cell->WatchForUnlock();
                    }});
}

void LevelTitleFindingCellScript::WatchForUnlock() {
    engine::Runtime& rt = runtime();
    // The video is offered only while rewarded offers are open. The analytics catalogue does not count
    // this dialog among the offers it reports as shown.
    if (!ads::MyDorrinSDKManager::ShowRewardAdInterface(rt)) return;
    // The level is taken now, so the reward goes to the title the player clicked, even if the cell
    // is given another one while the dialog or the video is open.
    std::shared_ptr<data::FindingGameLevelTitleInfo> level = _titleInfo;
    engine::Ref<LevelTitleFindingCellScript> self(this);
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_SmallTips),
                    .message = MessageText(rt, TextType::CheckTitle_SeeAd),
                    .btnOkStr = MessageText(rt, TextType::CheckOK),
                    .btnOKAction = [&rt, self, level] {
                        ads::RewardVideoRequest request;
                        // The unlock is saved as soon as it is earned, so that leaving the list during the
                        // animation (or before the reward arrives) keeps it.
                        request.grant = [&rt, level] {
                            // Keys are taken and the level is unlocked in the same callback, so
                            // both wait for the reward and closing the dialog costs nothing. It
                            // uses the runtime and the level alone and does not need the cell.
                            data::StatsManager::Of(rt).UseItem(data::ItemType::Key, kVideoUnlockKeys, kVideoUnlockUse);
                            level->Unlock();
                        };
                        // The animation and the screen watch are attached only while the cell
                        // exists. Without them the request still carries its grant, so the level
                        // is unlocked with nothing shown.
                        if (auto* cell = self.get()) {
                            request.onScreen = [self] {
                                if (auto* c = self.get()) c->UnLockAnim({});
                            };
                            request.screen = cell->lifetime().Watch();
                        }
                        ads::AdvertismentManager::Of(rt).ShowRV(std::move(request), kVideoPosition);
                    }});
}

void LevelTitleBSFindingCellScript::SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo, int index) {
    _titleInfo = std::dynamic_pointer_cast<data::BSFindingGameLevelTitleInfo>(titleInfo);
    if (!titleInfo) return;
    if (auto* label = _index.get()) label->SetText(std::to_string(index));
    ShowTitle(*titleInfo, kLockedAlpha);
}

void LevelTitleBSFindingCellScript::ExplainLock() {
    ExplainByNumber(TextType::CheckMsg_UnlockBeforeFinishLevelIndexBSFinding);
}

// ---- named cells

void NamedLevelCell::ShowNamed(const data::LevelTitleInfo* t) {
    // A null title hides the whole cell, and the next real title shows it again, so a row can have
    // more cells than titles.
    object().SetActive(t != nullptr);
    if (!t) return;
    if (auto* label = _title.get()) label->SetText(Label(t->levelName.holderValue(runtime())));
    ShowTitle(*t, kLockedAlpha);
}

void NamedLevelCell::ExplainByPrevious(const data::LevelTitleInfo* previous) {
    // The first level of a list has no previous title to name, so no dialog opens.
    if (!previous) return;
    engine::Runtime& rt = runtime();
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_SmallTips),
                    .message = MessageText(rt, TextType::CheckMsg_UnlockBeforeFinishLevelName,
                                           {previous->levelName.holderValue(rt)}),
                    .btnOkStr = MessageText(rt, TextType::CheckOK)});
}

void LevelTitleDiffCellScript::SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo) {
    _titleInfo = std::dynamic_pointer_cast<data::DiffGameLevelTitleInfo>(titleInfo);
    // ShowNamed takes the title as passed and not the cast one, so a null hides the cell; for this
    // reason the hammer test below checks the title again.
    ShowNamed(titleInfo.get());
    if (titleInfo && titleInfo->isHammerLevel)
        ShowHammer(hammerIcon.get(), data::StatsManager::Of(runtime()).isDiffGameGetHammer(titleInfo->levelDataName()));
}

void LevelTitleDiffCellScript::ExplainLock() {
    // The previous title is looked up at the time of the click, from the list as it is loaded
    // then. Nothing is shown while that list is missing.
    ExplainByPrevious(Previous(data::DiffGameTitleSetting::Instance(runtime()), _titleInfo.get()));
}

void LevelTitlePuzzleCellScript::SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo) {
    _titleInfo = std::dynamic_pointer_cast<data::PuzzleGameLevelTitleInfo>(titleInfo);
    ShowNamed(titleInfo.get());
}

void LevelTitlePuzzleCellScript::ExplainLock() {
    // Works as in the difference cell, but the name comes from the puzzle list, as each game
    // orders its own levels.
    ExplainByPrevious(Previous(data::PuzzleGameTitleSetting::Instance(runtime()), _titleInfo.get()));
}

}  // namespace meta
