#include "framework/widgets/mask_panel_script.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace framework {

namespace {
struct MaskPanelState {
    engine::Ref<MaskPanelScript> instance;
};
}  // namespace

MaskPanelScript* MaskPanelScript::Instance(engine::Runtime& runtime) {
    return runtime.Slot<MaskPanelState>().instance.get();
}

void MaskPanelScript::ShowMask(bool state) {
    object().SetActive(state);
}

void MaskPanelScript::OnCreate() {
    runtime().Slot<MaskPanelState>().instance = this;
    object().SetActive(false);
}

void MaskPanelScript::OnDestroy() {
    auto& s = runtime().Slot<MaskPanelState>();
    if (s.instance.get() == this) s.instance.Reset();
}

}  // namespace framework
