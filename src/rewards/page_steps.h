#pragma once
// Steps the key and gift pages share.
#include <functional>
#include <memory>
#include <vector>

#include "data/rules/items.h"
#include "data/rules/stats_manager.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace rewards {

/// Hides `object` now and shows it again after `seconds` of game time. The reveal is bound to a fresh
/// `reveal` lifetime, which ends the reveal asked for before; the caller keeps it beside the page.
void HideFor(engine::Component& owner, engine::Object& object, float seconds,
             std::unique_ptr<engine::Lifetime>& reveal);

/// Sends "qx_ad_exposure": a rewarded offer is on the screen.
void SendOfferExposure(engine::Component& page);

/// Hides the page on `page`'s object; runs `then` (when set) once it is hidden.
void HidePageThen(engine::Component& page, std::function<void()> then);

/// The reward of a page's video. On the page when it is still there (`onPage`, which grants through
/// GrantFromPage); when the page went while the video played, the items earned are granted all the same,
/// at `position` with the items-received page, and nothing of the page is touched.
template <class Page>
std::function<void()> RewardOfPage(Page& page, void (Page::*onPage)(), const char* position,
                                   std::vector<data::GetItemInfo> items) {
    engine::Ref<Page> self(&page);
    engine::Runtime* runtime = &page.runtime();
    return [self, onPage, position, runtime, items = std::move(items)] {
        if (Page* p = self.get()) return (p->*onPage)();
        data::StatsManager::Of(*runtime).AddItem(position, true, items);
    };
}

/// The reward of a page: the items-received page closes `page` (through `closePage`) after showing the
/// grant, unless it has to queue it; then the grant of `items` at `position`, shown on that page.
void GrantFromPage(engine::Component& page, std::function<void()> closePage, const char* position,
                   const std::vector<data::GetItemInfo>& items);

}  // namespace rewards
