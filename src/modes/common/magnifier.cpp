/*
 * Runs the hint button: a press spends a key on a hint, or offers a rewarded video when no key is
 * left. Start must come first, as it stores the owner, parts and callbacks the other methods use.
 * Refresh draws the key count and is triggered by a per-frame comparison with shownKeys_, while a
 * self-renewing timer shakes the idle button.
 */
#include "modes/common/magnifier.h"

#include <string>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "rewards/reward_pages.h"

namespace modes {

// With offers open, 0 keys give {false, true, true} and 2 keys give {true, false, true}; with
// offers closed the key count plays no part.
MagnifierLook MagnifierState(int keys, bool offersOpen) {
    if (!offersOpen) return {true, false, false};
    return {keys > 0, keys <= 0, true};
}

void Magnifier::Start(engine::Component& owner, MagnifierParts parts, Options options, std::function<bool()> hasHint,
                      std::function<void()> showHint) {
    owner_ = &owner;
    parts_ = std::move(parts);
    options_ = options;
    hasHint_ = std::move(hasHint);
    showHint_ = std::move(showHint);
    ArmShake();
    Refresh();
    if (auto* b = parts_.button.get()) b->OnClick([this] { Press(); }, owner.lifetime());
    engine::Runtime& rt = owner.runtime();
    rt.scheduler().EveryUpdate().Subscribe(owner, [this, &rt] {
        // Polling catches keys gained or spent anywhere, including a video reward that arrives
        // after the press.
        if (data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key) != shownKeys_) Refresh();
    });
}

void Magnifier::Refresh() {
    if (!owner_) return;
    engine::Runtime& rt = owner_->runtime();
    const int keys = data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key);
    shownKeys_ = keys;
    const MagnifierLook look = MagnifierState(keys, ads::MyDorrinSDKManager::ShowRewardAdInterface(rt));
    if (auto* c = parts_.count.get()) {
        c->SetText(std::to_string(keys));
        c->object().SetActive(look.countVisible);
    }
    if (auto* a = parts_.adIcon.get()) a->SetActive(look.adIconVisible);
    // Once hidden the button stays hidden: nothing on the screen brings rewarded offers back.
    if (auto* b = parts_.button.get(); b && !look.buttonVisible) b->object().SetActive(false);
}

void Magnifier::ArmShake() {
    // Dropping the old timer keeps a single one running, so each press puts the idle shake off by
    // the full wait.
    shake_.Dispose();
    engine::Runtime& rt = owner_->runtime();
    shake_ = rt.scheduler().Timer(kShakeIdleSeconds).Subscribe(*owner_, [this, &rt] {
        if (auto* b = parts_.button.get())
            engine::Tweens::Of(rt).ShakeScale(b->object(), kShakeSeconds, glm::vec2(kShakeStrength), kShakeVibrato,
                                              kShakeRandomness, true);
        ArmShake();
    });
}

void Magnifier::Press() {
    if (!owner_) return;
    engine::Runtime& rt = owner_->runtime();
    ArmShake();
    if (auto* b = parts_.button.get(); b && options_.pressShake > 0)
        engine::Tweens::Of(rt).ShakeScale(b->object(), kShakeSeconds, glm::vec2(options_.pressShake), kShakeVibrato,
                                          kShakeRandomness, true);
    data::StatsManager& stats = data::StatsManager::Of(rt);
    if (stats.GetItemCount(data::ItemType::Key) <= 0) {
        // The callback takes its own copy of the text and no pointer to this object, which may be
        // gone when it runs.
        const std::string keyPosition = options_.keyPosition;
        // The key is the player's even when the screen is gone by the time the video pays.
        ads::AdvertismentManager::Of(rt).ShowRV(
            [&rt, keyPosition] {
                data::StatsManager::Of(rt).AddItem(keyPosition, true, {{data::ItemType::Key, 1}});
            },
            rewards::kPositionFreeMagnifier);
        return;
    }
    // Asked before the key is spent, so a press with nothing left to hint at costs nothing. An
    // unset hasHint_ counts as yes.
    if (hasHint_ && !hasHint_()) return;
    stats.UseItem(data::ItemType::Key, options_.hintPosition);
    if (showHint_) showHint_();
    Refresh();
}

}  // namespace modes
