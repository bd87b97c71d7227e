/*
 * Enters the advertisement layer's components in the engine's type registry. Each string must
 * match the type name written in content, so changing one breaks content that still uses the old
 * name.
 */
#include "ads/ad_components.h"

#include "ads/ad_pop_up_panel_script.h"
#include "ads/inter_ad_panel_script.h"
#include "ads/local_notification_script.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/animation/activation_animation.h"

namespace ads {

void RegisterAdComponents(engine::TypeRegistry& types) {
    types.Register<InterAdPanelScript>("InterAdPanelScript")
        .Register<ADPopUpPanelScript>("ADPopUpPanelScript")
        .Register<LocalNotificationScript>("LocalNotificationScript");
}

}  // namespace ads
