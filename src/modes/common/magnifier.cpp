#include "modes/common/magnifier.h"

#include <string>

#include "ads/my_dorrin_sdk_manager.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/text/text_widget.h"

namespace modes {

namespace {

void Shake(engine::Runtime& runtime, engine::Object& button, float strength) {
    auto& tweens = engine::Tweens::Of(runtime);
    // A shake returns to where it started; a new one must not start from the middle of the last.
    tweens.KillTweensOf(button, true);
    tweens.ShakeScale(button, Magnifier::kShakeSeconds, {strength, strength}, Magnifier::kShakeVibrato,
                      Magnifier::kShakeRandomness, true);
}

}  // namespace

void Magnifier::Refresh(engine::Runtime& runtime, engine::Object* button, engine::text::Text* count,
                        engine::Object* adIcon, int keys) {
    if (count) count->SetText(std::to_string(keys));
    bool offers = ads::MyDorrinSDKManager::ShowRewardAdInterface(runtime);
    if (offers) {
        if (button) button->SetActive(true);
        if (count) count->object().SetActive(keys > 0);
        if (adIcon) adIcon->SetActive(keys <= 0);
    } else {
        if (count) count->object().SetActive(true);
        if (button) button->SetActive(false);
    }
}

void Magnifier::ArmIdleShake(engine::Component& owner, engine::Object& button) {
    idle_.Dispose();
    engine::Ref<engine::Object> target(&button);
    idle_ = owner.runtime().scheduler().Timer(kIdleShakeSeconds).Subscribe(owner, [this, &owner, target] {
        if (engine::Object* b = target.get()) {
            Shake(owner.runtime(), *b, kIdleShakeStrength);
            ArmIdleShake(owner, *b);
        }
    });
}

void Magnifier::PressShake(engine::Runtime& runtime, engine::Object& button) {
    Shake(runtime, button, kPressShakeStrength);
}

}  // namespace modes
