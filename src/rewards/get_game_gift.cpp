/*
 * Offers a randomly drawn gift in exchange for a reward video. OpenPage draws the gift and keeps
 * it in itemArray_, the watch button plays the video, and OnReward grants that same stored gift.
 * Cancelling and finishing a grant both end in ClosePage, which hides the page and hands on the
 * action given to OpenPage. Init has to run first, since it registers the instance and connects
 * the buttons.
 */
#include "rewards/get_game_gift.h"

#include "data/language/language_components.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/animation/activation_animation.h"
#include "framework/widgets/instance_slot.h"
#include "rewards/page_steps.h"
#include "rewards/reward_pages.h"
#include "rewards/reward_text.h"

namespace rewards {

GetGameGift* GetGameGift::Instance(engine::Runtime& runtime) {
    return framework::InstanceSlot<GetGameGift>::Get(runtime);
}

void GetGameGift::Init() {
    framework::InstanceSlot<GetGameGift>::Set(runtime(), *this);
    if (!btnOK || !btnCancel) throw engine::UsageError(object().path() + ": GetGameGift needs btnOK and btnCancel");
    btnOK->OnClick([this] { OnWatch(); }, lifetime());
    btnCancel->OnClick([this] { ClosePage(); }, lifetime());
}

void GetGameGift::OnDestroy() {
    framework::InstanceSlot<GetGameGift>::Drop(runtime(), *this);
}

void GetGameGift::OpenPage(GameGiftPageType type, std::function<void()> next) {
    if (!RewardPages::Of(runtime()).OffersOpen())
        if (auto* b = btnOK.get()) b->object().SetActive(false);  // nothing shows it again
    nextAction_ = std::move(next);
    pageType_ = type;
    // Drawn once per opening and stored, so the items shown on an End page are the ones granted
    // later.
    itemArray_ = GenerateGift(type, runtime().random());
    const bool end = type == GameGiftPageType::End;
    if (auto* holder = textListHolder.get()) holder->ChangeCurrentHolder(static_cast<int>(type));
    // Only the End gift is known before the video; the Start gift stays a surprise in its box.
    if (auto* t = itemInfo1.get()) t->object().SetActive(end);
    if (auto* t = itemInfo2.get()) t->object().SetActive(end);
    if (auto* i = itemImage1.get()) i->object().SetActive(end);
    if (auto* i = itemImage2.get()) i->object().SetActive(end);
    // GenerateGift must return at least two items for End, because entries 0 and 1 are read
    // without a size check.
    if (end) {
        if (auto* i = itemImage1.get()) i->sprite = SpriteOf(itemArray_[0].type);
        if (auto* i = itemImage2.get()) i->sprite = SpriteOf(itemArray_[1].type);
        if (auto* t = itemInfo1.get()) t->SetText(CountSpriteText(itemArray_[0].itemCount));
        if (auto* t = itemInfo2.get()) t->SetText(CountSpriteText(itemArray_[1].itemCount));
    }
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
    SendOfferExposure(*this);
    // On an End page the cancel button is held back for 2 seconds; a Start page leaves it as it
    // is.
    if (end && btnCancel) HideFor(*this, btnCancel->object(), kCancelDelay, cancelReveal_);
}

void GetGameGift::OnWatch() {
    RewardPages::Of(runtime()).ShowRewardVideo(
        RewardOfPage(*this, &GetGameGift::OnReward, kGrantGameGift, itemArray_),
        pageType_ == GameGiftPageType::End ? kPositionNextGift : kPositionStartGift);
}

void GetGameGift::OnReward() {
    // The closure holds a Ref instead of this, so it does nothing if the page is destroyed before
    // the items-received page closes.
    engine::Ref<GetGameGift> self(this);
    GrantFromPage(
        *this,
        [self] {
            if (GetGameGift* page = self.get()) page->ClosePage();
        },
        kGrantGameGift, itemArray_);
}

void GetGameGift::ClosePage() {
    HidePageThen(*this, nextAction_);
}

// A type beyond the end of giftSprites gives a null sprite. With 3 sprites, types 0 to 2 are found
// and type 3 gives null.
engine::render::SpritePtr GetGameGift::SpriteOf(data::ItemType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < giftSprites.size() ? giftSprites[index] : nullptr;
}

}  // namespace rewards
