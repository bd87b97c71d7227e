/*
 * Timed hiding, closing, offer reporting and granting for reward pages, as free functions that
 * reach each service through the page's runtime. They keep no state between calls: a pending
 * reveal belongs to the caller's lifetime, and what follows a close or a grant travels in the
 * callback handed over.
 */
#include "rewards/page_steps.h"

#include "data/rules/stats_manager.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/animation/activation_animation.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/get_item_panel_script.h"

namespace rewards {

void HideFor(engine::Component& owner, engine::Object& object, float seconds,
             std::unique_ptr<engine::Lifetime>& reveal) {
    object.SetActive(false);
    reveal = std::make_unique<engine::Lifetime>();
    // The delayed call holds a Ref, so a reveal that comes due after the object is gone finds null
    // and does nothing.
    engine::Ref<engine::Object> target(object);
    engine::Tweens::Of(owner.runtime())
        .DelayedCall(
            seconds,
            [target] {
                if (engine::Object* o = target.get()) o->SetActive(true);
            },
            *reveal);
}

void SendOfferExposure(engine::Component& page) {
    platform_sdk::GameAnalysisManager::Of(page.runtime()).SendEvent(platform_sdk::analytics::AdExposure());
}

void HidePageThen(engine::Component& page, std::function<void()> then) {
    framework::ShowHide(page.object(), false)
        .Subscribe(
            page, [] {},
            [then = std::move(then)] {
                if (then) then();
            });
}

void GrantFromPage(engine::Component& page, std::function<void()> closePage, const char* position,
                   const std::vector<data::GetItemInfo>& items) {
    // Set before the grant, which can bring up the items-received page at once. With no such page
    // the items are still granted.
    if (GetItemPanelScript* received = GetItemPanelScript::Instance(page.runtime()))
        received->SetFinalAction(std::move(closePage));
    data::StatsManager::Of(page.runtime()).AddItem(position, true, items);
}

}  // namespace rewards
