#include "app/app_components.h"

#include "app/home_screen.h"
#include "app/scene_root_script.h"
#include "data/language/language_components.h"
#include "engine/runtime/engine_components.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "framework/framework_components_init.h"
#include "framework/nodes/node_parts.h"
#include "framework/widgets/widget_components.h"
#include "modes/finding/diff_components.h"
#include "modes/finding/finding_components.h"
#include "rewards/reward_components.h"

namespace app {

void RegisterComponents(engine::TypeRegistry& types) {
    engine::RegisterEngineComponents(types);
    framework::RegisterInitComponents(types);
    data::RegisterLanguageComponents(types);
    framework::RegisterWidgetComponents(types);
    framework::RegisterNodeComponents(types);
    rewards::RegisterRewardComponents(types);
    modes::RegisterFindingComponents(types);
    modes::RegisterDiffGameComponents(types);
    types.Register<SceneRootScript>("SceneRootScript").Register<HomeScreen>("HomeScreen");
}

}  // namespace app
