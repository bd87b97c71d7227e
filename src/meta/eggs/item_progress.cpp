/*
 * Shows one milestone reward of the collection bar as locked, being revealed, waiting or claimed.
 * HideItem sets the locked look and ShowItem the unlocked one; AnimShowItem plays the way from the
 * first to the second. Whether the reward is claimed is read from StatsManager, so the look can be
 * rebuilt from the save. Two tweens are kept, the reveal and the wiggle, and they are stopped
 * before the parts they move are set by hand.
 */
#include "meta/eggs/item_progress.h"

#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "meta/eggs/egg_prizes.h"

namespace meta {

namespace {

engine::Object* ObjectOf(const engine::Ref<engine::RectTransform>& r) {
    return r ? &r->object() : nullptr;
}
void SetScale(const engine::Ref<engine::RectTransform>& r, float s) {
    if (engine::Object* o = ObjectOf(r)) o->SetScale({s, s, 1});
}

}  // namespace

void ItemProgress::OnCreate() {
    if (button) button->OnClick([this] { GetItem(); }, lifetime());
}

// The place among the siblings is the milestone number, used for both the saved flag and the
// reward. Reordering these objects in the scene, or putting another object before them, changes
// what each one pays.
int ItemProgress::index() const {
    return object().siblingIndex();
}

bool ItemProgress::Claimed() {
    return data::StatsManager::Of(runtime()).ProgressIsCollected(index());
}

void ItemProgress::SetTappable(bool tappable) {
    if (button) button->SetInteractable(tappable);
}

// The reveal is stopped first, or it would go on scaling the parts that are set here. The button
// is left as it is; Lock also disables it.
void ItemProgress::HideItem() {
    reveal_.Kill();
    StopWiggle();
    SetScale(itemLockIconRect, 1);
    if (engine::Object* lock = ObjectOf(itemLockIconRect)) lock->SetRotation(0);
    SetScale(itemRect, 0);
    SetScale(itemCountRect, 0);
    if (itemMask) itemMask->SetActive(false);
}

void ItemProgress::Lock() {
    HideItem();
    SetTappable(false);
}

void ItemProgress::ShowItem() {
    reveal_.Kill();
    SetScale(itemLockIconRect, 0);
    SetScale(itemRect, 1);
    SetScale(itemCountRect, 1);
    // A claimed reward stays visible under its mask, without a wiggle and without taking taps.
    const bool tappable = !Claimed();
    SetTappable(tappable);
    if (itemMask) itemMask->SetActive(!tappable);
    if (tappable)
        StartWiggle();
    else
        StopWiggle();
}

// Plays from the hidden state, so it can be started again halfway through. The button is not
// enabled here; that waits for ShowItem at the end.
void ItemProgress::AnimShowItem() {
    HideItem();
    auto& tweens = engine::Tweens::Of(runtime());
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    if (engine::Object* lock = ObjectOf(itemLockIconRect)) {
        for (int swing = 0; swing < 2; ++swing) {
            seq.Append(tweens.Rotate(*lock, kLockSwingDegrees, kLockSwingLeg).SetEase(engine::Ease::Linear));
            seq.Append(tweens.Rotate(*lock, 0, kLockSwingLeg).SetEase(engine::Ease::Linear));
        }
        // Two swings of two legs each, out and back, end at 4 * kLockSwingLeg, so the lock shrinks
        // once it is upright again.
        seq.Insert(4 * kLockSwingLeg, tweens.Scale(*lock, 0.f, kPopSeconds).SetEase(engine::Ease::InBack));
    }
    if (engine::Object* item = ObjectOf(itemRect))
        seq.Insert(0.6f, tweens.Scale(*item, 1.f, kPopSeconds).SetEase(engine::Ease::OutBack));
    if (engine::Object* count = ObjectOf(itemCountRect))
        seq.Insert(0.9f, tweens.Scale(*count, 1.f, kPopSeconds).SetEase(engine::Ease::OutBack));
    // Ends in the same state as a direct ShowItem, including the mask and the wiggle, whichever
    // parts were there to animate.
    seq.AppendCallback([this] { ShowItem(); });
    reveal_ = seq;
}

void ItemProgress::StartWiggle() {
    // A wiggle that is still running is kept, so repeated ShowItem calls do not put several on one
    // icon.
    if (wiggle_.valid() && !wiggle_.done()) return;
    engine::Object* item = ObjectOf(itemRect);
    if (!item || item->childCount() == 0) return;
    // The first child turns and not itemRect itself, which the reveal scales.
    engine::Object& icon = item->ChildAt(0);
    auto& tweens = engine::Tweens::Of(runtime());
    engine::Sequence seq = tweens.MakeSequence(lifetime());
    seq.Append(tweens.Rotate(icon, kWiggleDegrees, kWiggleLeg).SetEase(engine::Ease::Linear));
    seq.Append(tweens.Rotate(icon, 0, kWiggleLeg).SetEase(engine::Ease::Linear));
    // The pause fills the period: two legs of motion and this rest add up to kWigglePeriod, and
    // then the loop repeats without end.
    seq.AppendInterval(kWigglePeriod - 2 * kWiggleLeg);
    seq.SetLoops(-1);
    wiggle_ = seq;
}

void ItemProgress::StopWiggle() {
    wiggle_.Kill();
    engine::Object* item = ObjectOf(itemRect);
    // Stopping can catch the icon in the middle of a turn, so it is set upright.
    if (item && item->childCount() > 0) item->ChildAt(0).SetRotation(0);
}

void ItemProgress::GetItem() {
    // Asks the save again, so a second call for the same milestone pays nothing.
    if (Claimed()) return;
    SetTappable(false);
    if (itemMask) itemMask->SetActive(true);
    StopWiggle();
    auto& stats = data::StatsManager::Of(runtime());
    // The flag first: whatever the page does next, this milestone has paid.
    stats.SetProgressCollected(index(), true);
    stats.AddItem(kGrantPosition, true, MilestoneReward(index()));
}

}  // namespace meta
