/*
 * Registers the achievement panel and its row under the names that content uses.
 */
#include "meta/achievements/achievements_components.h"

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
#include "meta/achievements/achievement_cell.h"
#include "meta/achievements/achievement_panel_script.h"

namespace meta {

// The strings must match the content, so renaming a class does not call for renaming its string.
// The component headers only forward-declare their widget classes; the includes above supply the
// definitions.
void RegisterAchievementComponents(engine::TypeRegistry& types) {
    types.Register<AchievementPanelScript>("AchievementPanelScript").Register<AchievementCell>("AchievementCell");
}

}  // namespace meta
