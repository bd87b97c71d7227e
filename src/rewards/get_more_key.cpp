/*
 * Offers keys for a reward video, with texts and amount chosen by the opener. SetPage prepares the
 * texts and the reward, OpenPage stores the three actions and shows the page, and the buttons then
 * lead to OnWatch or OnCancel. A reward runs the collect action, grants the keys and closes the
 * page through the grant's closing callback; a cancel runs its own action and closes directly. The
 * prepared reward stays in iteminfos_ between openings.
 */
#include "rewards/get_more_key.h"

#include "data/language/language_components.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/widgets/instance_slot.h"
#include "rewards/page_steps.h"
#include "rewards/reward_pages.h"
#include "rewards/reward_text.h"

namespace rewards {

GetMoreKey* GetMoreKey::Instance(engine::Runtime& runtime) {
    return framework::InstanceSlot<GetMoreKey>::Get(runtime);
}

void GetMoreKey::Init() {
    framework::InstanceSlot<GetMoreKey>::Set(runtime(), *this);
    if (!btnOK || !btnCancel) throw engine::UsageError(object().path() + ": GetMoreKey needs btnOK and btnCancel");
    btnOK->OnClick([this] { OnWatch(); }, lifetime());
    btnCancel->OnClick([this] { OnCancel(); }, lifetime());
}

void GetMoreKey::OnDestroy() {
    framework::InstanceSlot<GetMoreKey>::Drop(runtime(), *this);
}

void GetMoreKey::SetPage(int count, int title, int message, int btn1Name, int btn2Name) {
    if (auto* t = itemCount.get()) t->SetText(CountSpriteText(count));
    const std::pair<data::TextListHolder*, int> variants[] = {{textTitleL.get(), title},
                                                              {textMessageL.get(), message},
                                                              {btnCollectNameL.get(), btn1Name},
                                                              {btnCancelNameL.get(), btn2Name}};
    for (auto [holder, index] : variants)
        if (holder) holder->ChangeCurrentHolder(index);
    // Replaces the earlier reward but shows nothing; the amount granted is the same count as the
    // one displayed.
    iteminfos_ = std::vector<data::GetItemInfo>{{data::ItemType::Key, count}};
}

void GetMoreKey::OpenPage(std::function<void()> collectAction, std::function<void()> normalAction, bool isLevelUp,
                          std::function<void()> next) {
    if (!RewardPages::Of(runtime()).OffersOpen()) {
        // Nothing shows them again: with offers closed only cancel remains, for the rest of the run.
        if (auto* b = btnOK.get()) b->object().SetActive(false);
        if (auto* m = textMessage.get()) m->SetActive(false);
    }
    isLevelUp_ = isLevelUp;
    // Fills in one key only when no reward was ever set. After SetPage(3, ...) a later opening
    // without SetPage still offers 3.
    if (!iteminfos_) iteminfos_ = std::vector<data::GetItemInfo>{{data::ItemType::Key, 1}};
    btn1Action = std::move(collectAction);
    btn2Action_ = std::move(normalAction);
    nextAction_ = std::move(next);
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
    SendOfferExposure(*this);
    // With a cancel action the button is left alone; without one it is held back for 2 seconds.
    if (!btn2Action_ && btnCancel) HideFor(*this, btnCancel->object(), kCancelDelay, cancelReveal_);
}

void GetMoreKey::OnWatch() {
    // Chosen before the flag is cleared on the next line; the other order would always pick
    // kPositionFreeMagnifier.
    const char* position = isLevelUp_ ? kPositionDouble : kPositionFreeMagnifier;
    isLevelUp_ = false;
    RewardPages::Of(runtime()).ShowRewardVideo(
        RewardOfPage(*this, &GetMoreKey::OnReward, kGrantAfterTipsGift,
                     iteminfos_.value_or(std::vector<data::GetItemInfo>{{data::ItemType::Key, 1}})),
        position);
}

// The collect action runs before the grant, so it must not count on the keys having been added.
// iteminfos_ is dereferenced unchecked here and relies on OpenPage having filled it.
void GetMoreKey::OnReward() {
    if (btn1Action) btn1Action();
    engine::Ref<GetMoreKey> self(this);
    GrantFromPage(
        *this,
        [self] {
            // Goes straight to ClosePage, not OnCancel, so the cancel action doesn't run after a
            // reward.
            if (GetMoreKey* page = self.get()) page->ClosePage();
        },
        kGrantAfterTipsGift, *iteminfos_);
}

// The cancel action runs while the page is still up, ahead of the after-close action that
// ClosePage passes on.
void GetMoreKey::OnCancel() {
    if (btn2Action_) btn2Action_();
    ClosePage();
}

void GetMoreKey::ClosePage() {
    HidePageThen(*this, nextAction_);
}

}  // namespace rewards
