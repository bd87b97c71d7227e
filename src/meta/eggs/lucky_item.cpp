/*
 * Carries one egg from whole to cracked to broken, and walks it about during the shuffle.
 * currentStatus counts the blows: OpenItem raises it, picks the crack to show and, on the last
 * blow, lets Reveal take a prize from the panel and report back. Moving uses two tweens at once,
 * one for the egg's position and one for the hop of its body, and they are stopped together. Setup
 * must come before any tap, since the panel it stores answers for the hammers and prizes.
 */
#include "meta/eggs/lucky_item.h"

#include <glm/geometric.hpp>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/eggs/lucky_hammer_panel_script.h"

namespace meta {

namespace {

void SetShown(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

void LuckyItem::OnCreate() {
    if (btnClick) btnClick->OnClick([this] { OpenItem(); }, lifetime());
}

// Enabling can come before Setup has stored the panel; Setup then does the first reset itself.
void LuckyItem::OnEnable() {
    if (rootCtrl_) ResetEgg();
}

void LuckyItem::Setup(LuckyHammerPanelScript& panel, bool preview) {
    rootCtrl_ = &panel;
    isShowPreview = preview;
    ResetEgg();
}

// The parent of the prize image is what moves between originItemRoot and showItemRoot, so image
// and scale travel together.
engine::Object* LuckyItem::Holder() const {
    return itemImg ? itemImg->object().parent() : nullptr;
}

void LuckyItem::ResetEgg() {
    // A shake cut off here must not go on to reveal a prize on the fresh egg.
    eggShakeSeq.Kill();
    currentStatus = 0;
    SetTappable(false);
    SetShown(previewEgg.get(), isShowPreview);
    if (isShowPreview) ShowPrize({data::ItemType::Key, static_cast<int>(kPreviewCount)});
    if (eggMask) {
        // Stops a preview fade still running, which would change the alpha set below and hide the
        // preview when it finished.
        engine::Tweens::Of(runtime()).KillTweensOf(eggMask->object());
        eggMask->object().SetActive(true);
        SetAlpha(eggMask.get(), isShowPreview ? 0.f : 1.f);
    }
    SetShown(crackEgg1.get(), false);
    SetShown(crackEgg2.get(), false);
    // Undoes Reveal, which moved the holder under showItemRoot.
    if (engine::Object* holder = Holder(); holder && originItemRoot) {
        holder->SetParent(*originItemRoot);
        holder->SetScale(1);
    }
    SetShown(destoryedEgg.get(), false);
    if (rootRectTrans) rootRectTrans->object().SetRotation(0);
}

void LuckyItem::SetTappable(bool tappable) {
    tappable_ = tappable;
    if (btnClick) btnClick->SetInteractable(tappable);
}

// The prize type is the index into itemSprits. A type past its end keeps the previous picture,
// while the count is still written.
void LuckyItem::ShowPrize(const data::GetItemInfo& prize) {
    const auto type = static_cast<std::size_t>(prize.type);
    if (itemImg && type < itemSprits.size()) itemImg->sprite = itemSprits[type];
    if (itemCount) itemCount->SetText("x" + std::to_string(prize.itemCount));
}

// The mask starts transparent on the preview egg and fades in over it, so the preview is switched
// off only once it is covered.
void LuckyItem::HidePreview(float seconds) {
    if (!isShowPreview || !eggMask) return;
    engine::Ref<LuckyItem> self(this);
    engine::Tweens::Of(runtime()).Fade(*eggMask, 1, seconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto* egg = self.get()) SetShown(egg->previewEgg.get(), false);
    });
}

void LuckyItem::PlaceAt(glm::vec2 target) {
    // A move cut short (the panel closed mid-shuffle) leaves its hop running: it stops here too.
    moveTwnr.Kill();
    StopHop();
    if (auto* rect = object().Get<engine::RectTransform>()) rect->SetAnchoredPosition(target);
}

// The body hops on the spot while MoveToTargetPosi moves the egg itself. The four rotations lean
// one way during the first jump and the other way during the second, each taking half a jump. The
// loop has no end of its own; StopHop ends it.
engine::Tween LuckyItem::Jump() {
    auto& tweens = engine::Tweens::Of(runtime());
    engine::Object& body = rootRectTrans ? rootRectTrans->object() : object();
    // Neighbours lean opposite ways, so a moving crowd of eggs looks like it waddles.
    const float tilt = object().siblingIndex() % 2 == 0 ? kJumpTilt : -kJumpTilt;
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    seq.Append(tweens.Jump(body, body.local().position, kJumpHeight, kJumpsPerLoop,
                           kJumpSeconds * static_cast<float>(kJumpsPerLoop)));
    seq.Insert(0, tweens.Rotate(body, tilt, kJumpSeconds / 2));
    seq.Insert(kJumpSeconds / 2, tweens.Rotate(body, 0, kJumpSeconds / 2));
    seq.Insert(kJumpSeconds, tweens.Rotate(body, -tilt, kJumpSeconds / 2));
    seq.Insert(kJumpSeconds * 1.5f, tweens.Rotate(body, 0, kJumpSeconds / 2));
    seq.SetLoops(-1);
    return seq;
}

void LuckyItem::MoveToTargetPosi(glm::vec2 target) {
    if (moving()) return;
    auto* rect = object().Get<engine::RectTransform>();
    if (!rect) return;
    // The speed is constant, so the time follows the distance. The middle egg is already at the
    // gathering point and gets a walk of 0 seconds.
    const float seconds = glm::length(target - rect->anchoredPosition()) / moveSpeed;
    eggJumpSeq.Kill(true);
    eggJumpSeq = Jump();
    engine::Ref<LuckyItem> self(this);
    moveTwnr = engine::Tweens::Of(runtime())
                   .MoveAnchored(*rect, target, seconds)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([self] {
                       if (auto* egg = self.get()) egg->StopHop();
                   });
}

void LuckyItem::StopHop() {
    eggJumpSeq.Kill();
    // The hop can be cut in mid-air or mid-lean, so the body is put back upright at its origin.
    if (rootRectTrans) {
        rootRectTrans->object().SetRotation(0);
        rootRectTrans->object().SetLocalPosition({0, 0});
    }
}

void LuckyItem::Shake(std::function<void()> then) {
    // Without a body to shake, the follow-up runs at once, so the egg still opens.
    if (!rootRectTrans) {
        if (then) then();
        return;
    }
    engine::Object& body = rootRectTrans->object();
    auto& tweens = engine::Tweens::Of(runtime());
    eggShakeSeq.Kill(true);
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    seq.Append(tweens.Rotate(body, -kShakeDegrees, kShakeLeg).SetEase(engine::Ease::Linear));
    // This leg crosses from one side to the other, twice the angle of the first, so it gets twice
    // the time to keep the speed even.
    seq.Append(tweens.Rotate(body, kShakeDegrees, 2 * kShakeLeg).SetEase(engine::Ease::Linear));
    seq.Append(tweens.Rotate(body, 0, kShakeLeg).SetEase(engine::Ease::Linear));
    if (then) seq.AppendCallback(std::move(then));
    eggShakeSeq = seq;
}

// The first two taps need a usable hammer but spend none; the third reserves one. With one hammer,
// two eggs can both be cracked twice, but only the first to be broken gets it. The other shows the
// offer and keeps its crack.
void LuckyItem::OpenItem() {
    if (!rootCtrl_ || broken() || !tappable_) return;
    if (currentStatus == kBroken - 1) {
        // The hammer is taken as the blow lands, so two eggs broken at once never share one hammer.
        if (!rootCtrl_->ReserveHammer()) return;
        // Set before the shake rather than after it, so further taps during the shake are ignored
        // and cannot reserve a second hammer.
        currentStatus = kBroken;
        engine::Ref<LuckyItem> self(this);
        Shake([self] {
            if (auto* egg = self.get()) egg->Reveal();
        });
        return;
    }
    if (!rootCtrl_->HasHammerForTap()) return;
    Shake({});
    if (currentStatus == 0) {
        SetShown(crackEgg1.get(), true);
    } else {
        SetShown(crackEgg1.get(), false);
        SetShown(crackEgg2.get(), true);
    }
    ++currentStatus;
}

void LuckyItem::Reveal() {
    SetShown(eggMask ? &eggMask->object() : nullptr, false);
    SetShown(crackEgg2.get(), false);
    SetShown(previewEgg.get(), false);
    SetShown(destoryedEgg.get(), true);
    // The prize is taken only now, so eggs draw from the queue in the order they open.
    const data::GetItemInfo prize = rootCtrl_->TakePrize();
    ShowPrize(prize);
    if (engine::Object* holder = Holder(); holder && showItemRoot) {
        holder->SetParent(*showItemRoot);
        holder->SetScale(0.2f);
        engine::Tweens::Of(runtime()).Scale(*holder, 1.f, kPrizePopSeconds).SetEase(engine::Ease::OutBack);
    }
    // Comes last, when the prize is already on display, because the panel may answer with a dialog
    // or an items page.
    rootCtrl_->OnEggBroken(prize);
}

}  // namespace meta
