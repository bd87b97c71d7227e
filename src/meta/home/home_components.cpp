/*
 * Binds each home bar and panel class to the string that names it in the type registry; the
 * strings repeat the class names letter for letter, and content that uses a name depends on that
 * spelling.
 */
#include "meta/home/home_components.h"

#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/animation/animation_controller.h"
#include "meta/home/home_bars.h"
#include "meta/home/home_panels.h"

namespace meta {

void RegisterHomeComponents(engine::TypeRegistry& types) {
    types.Register<MainBottonPanelScript>("MainBottonPanelScript")
        .Register<MainFindingSubPanelScript>("MainFindingSubPanelScript")
        .Register<MainTopPanelScript>("MainTopPanelScript")
        .Register<SettingPanelScript>("SettingPanelScript")
        .Register<StartPanelController>("StartPanelController");
}

}  // namespace meta
