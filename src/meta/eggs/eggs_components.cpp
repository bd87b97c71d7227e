/*
 * Registers the egg game's panel, prize item and milestone components under the names that content
 * uses, which must stay the same.
 */
#include "meta/eggs/eggs_components.h"

#include "meta/eggs/lucky_hammer_panel_script.h"
#include "meta/eggs/lucky_item.h"
#include "meta/eggs/item_progress.h"
#include "engine/scene/schema.h"

namespace meta {

void RegisterEggComponents(engine::TypeRegistry& types) {
    types
        .Register<LuckyHammerPanelScript>("LuckyHammerPanelScript")
        .Register<LuckyItem>("LuckyItem")
        .Register<ItemProgress>("ItemProgress");
}

}  // namespace meta
