/*
 * Binds four reward component types to name strings, so that content can ask for them by name; a
 * string changed here no longer matches content that still uses the old one.
 */
#include "rewards/reward_components.h"

#include "data/language/language_components.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rewards/get_game_gift.h"
#include "rewards/get_item_panel_script.h"
#include "rewards/get_more_key.h"

namespace rewards {

void RegisterRewardComponents(engine::TypeRegistry& types) {
    types.Register<GetItemPanelScript>("GetItemPanelScript")
        .Register<GetItem>("GetItem")
        .Register<GetMoreKey>("GetMoreKey")
        .Register<GetGameGift>("GetGameGift");
}

}  // namespace rewards
