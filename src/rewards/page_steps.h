#pragma once
// Steps the key and gift pages share.
#include <functional>
#include <memory>
#include <vector>

#include "data/rules/items.h"
#include "engine/core/lifetime.h"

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

/// The reward of a page: the items-received page closes `page` (through `closePage`) after showing the
/// grant, unless it has to queue it; then the grant of `items` at `position`, shown on that page.
void GrantFromPage(engine::Component& page, std::function<void()> closePage, const char* position,
                   const std::vector<data::GetItemInfo>& items);

}  // namespace rewards
