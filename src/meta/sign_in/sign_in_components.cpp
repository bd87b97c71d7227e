/*
 * Enters the sign-in panel's class in the type registry under a fixed string; content finds the
 * class by that string, so it has to stay the same if the class is renamed.
 */
#include "meta/sign_in/sign_in_components.h"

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
#include "meta/sign_in/sign_up_panel_script.h"

namespace meta {

void RegisterSignInComponents(engine::TypeRegistry& types) {
    types.Register<SignUpPanelScript>("SignUpPanelScript");
}

}  // namespace meta
