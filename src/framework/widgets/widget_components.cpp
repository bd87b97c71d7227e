/*
 * Binds component classes to the names under which content files refer to them, in one chained
 * call on the given type registry.
 */
#include "framework/widgets/widget_components.h"

#include "engine/anim/particle_system.h"  // the curve field's codec
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/animation/animation_controller.h"
#include "framework/widgets/cell_effect.h"
#include "framework/widgets/grid_layout_scaler.h"
#include "framework/widgets/mask_panel_script.h"
#include "framework/widgets/message_panel_script.h"
#include "framework/widgets/tip_panel_script.h"

namespace framework {

// The strings are part of the content format: a C++ class can be renamed freely, but its string
// must stay, or content using the old name no longer matches a registered type. A new widget needs
// its header above and a line here.
void RegisterWidgetComponents(engine::TypeRegistry& types) {
    types.Register<ActivationAnimationWithTween>("ActivationAnimationWithTween")
        .Register<FadeActivationAnimation>("FadeActivationAnimation")
        .Register<AnimationController>("AnimationController")
        .Register<PlayAnimation>("PlayAnimation")
        .Register<MessagePanelScript>("MessagePanelScript")
        .Register<MaskPanelScript>("MaskPanelScript")
        .Register<TipPanelScript>("TipPanelScript")
        .Register<CellEffect>("CellEffect")
        .Register<GridLayoutScaler>("GridLayoutScaler");
}

}  // namespace framework
