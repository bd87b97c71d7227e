/*
 * Makes the shop's two panel types known to the type registry, so that content can refer to them
 * by name.
 */
#include "meta/shop/shop_components.h"

#include "data/language/language_components.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "framework/animation/activation_animation.h"
#include "meta/shop/lucky_turntable_panel_script.h"
#include "meta/shop/shop_panel_script.h"

namespace meta {

void RegisterShopComponents(engine::TypeRegistry& types) {
    // Each string is the name content uses, so it has to stay the same even if the C++ class is
    // renamed.
    types.Register<ShopPanelScript>("ShopPanelScript").Register<LuckyTurntablePanelScript>("LuckyTurntablePanelScript");
}

}  // namespace meta
