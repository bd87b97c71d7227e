#include "meta/achievements/achievements_components.h"

#include "meta/achievements/achievement_panel_script.h"
#include "meta/achievements/achievement_cell.h"
#include "engine/scene/schema.h"

namespace meta {

void RegisterAchievementComponents(engine::TypeRegistry& types) {
    types
        .Register<AchievementPanelScript>("AchievementPanelScript")
        .Register<AchievementCell>("AchievementCell");
}

}  // namespace meta
