/*
 * Fills one type registry with the components of the engine, the framework, the language data, the
 * advertisements, the rewards, and the meta and modes screens. The groups bring their own
 * registration functions, and the calls here share nothing but the registry passed through them.
 * SceneRootScript is the one type registered directly.
 */
#include "app/app_components.h"

#include "ads/ad_components.h"
#include "app/scene_root_script.h"
#include "data/language/language_components.h"
#include "engine/runtime/engine_components.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "framework/framework_components_init.h"
#include "framework/nodes/node_parts.h"
#include "framework/widgets/widget_components.h"
#include "meta/achievements/achievements_components.h"
#include "meta/eggs/eggs_components.h"
#include "meta/finish/finish_components.h"
#include "meta/home/home_components.h"
#include "meta/levels/level_components.h"
#include "meta/shop/shop_components.h"
#include "meta/sign_in/sign_in_components.h"
#include "meta/timed/timed_home_components.h"
#include "meta/tutorials/tutorial_components.h"
#include "modes/common/top_panel_components.h"
#include "modes/finding/diff_components.h"
#include "modes/finding/finding_components.h"
#include "modes/puzzle/puzzle_components.h"
#include "modes/puzzle/tools/tool_components.h"
#include "modes/timed/timed_components.h"
#include "rewards/reward_components.h"

namespace app {

// A component added to an existing group is registered inside that group's own function and needs
// no change here; a new group needs both its include and its call.
void RegisterComponents(engine::TypeRegistry& types) {
    engine::RegisterEngineComponents(types);
    framework::RegisterInitComponents(types);
    data::RegisterLanguageComponents(types);
    framework::RegisterWidgetComponents(types);
    framework::RegisterNodeComponents(types);
    ads::RegisterAdComponents(types);
    rewards::RegisterRewardComponents(types);
    meta::RegisterHomeComponents(types);
    meta::RegisterLevelComponents(types);
    modes::RegisterFindingComponents(types);
    modes::RegisterDiffGameComponents(types);
    modes::RegisterTimedComponents(types);
    meta::RegisterTimedHomeComponents(types);
    modes::RegisterTopPanelComponents(types);
    meta::RegisterFinishComponents(types);
    meta::RegisterShopComponents(types);
    meta::RegisterEggComponents(types);
    meta::RegisterSignInComponents(types);
    meta::RegisterAchievementComponents(types);
    meta::RegisterTutorialComponents(types);
    modes::RegisterPuzzleComponents(types);
    modes::RegisterPuzzleToolComponents(types);
    // The string is the name by which content refers to the component. It is separate from the C++
    // class name, so renaming the class must leave it alone, or content that uses it no longer
    // matches.
    types.Register<SceneRootScript>("SceneRootScript");
}

}  // namespace app
