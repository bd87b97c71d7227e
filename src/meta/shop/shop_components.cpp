#include "meta/shop/shop_components.h"

#include "meta/shop/shop_panel_script.h"
#include "meta/shop/lucky_turntable_panel_script.h"
#include "engine/scene/schema.h"

namespace meta {

void RegisterShopComponents(engine::TypeRegistry& types) {
    types
        .Register<ShopPanelScript>("ShopPanelScript")
        .Register<LuckyTurntablePanelScript>("LuckyTurntablePanelScript");
}

}  // namespace meta
