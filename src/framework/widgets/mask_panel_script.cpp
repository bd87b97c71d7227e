/*
 * Registers the mask in its runtime slot, hooks its hiding to scene changes, and then stays
 * inactive until ShowMask turns it on.
 */
#include "framework/widgets/mask_panel_script.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/widgets/instance_slot.h"
#include "framework/widgets/scene_change.h"

namespace framework {

MaskPanelScript* MaskPanelScript::Instance(engine::Runtime& runtime) {
    return InstanceSlot<MaskPanelScript>::Get(runtime);
}

void MaskPanelScript::ShowMask(bool state) {
    object().SetActive(state);
}

void MaskPanelScript::OnCreate() {
    InstanceSlot<MaskPanelScript>::Set(runtime(), *this);
    OnSceneChangeBegins(runtime(), lifetime(), [this] { ShowMask(false); });
    // Deactivating does not clear the slot, so callers can still reach the hidden mask through
    // Instance.
    object().SetActive(false);
}

void MaskPanelScript::OnDestroy() {
    InstanceSlot<MaskPanelScript>::Drop(runtime(), *this);
}

}  // namespace framework
