/*
 * Compares the touch count with the previous frame's and, on a change, restarts the music and
 * calls the shake listeners. The mute setting and the rating prompt's flag live in SaveHandler,
 * which must be loaded before Init.
 */
#include "data/sound/effect_manager.h"

#include "data/save/save_handler.h"
#include "data/sound/sound_manager.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"

namespace data {

EffectManager& EffectManager::Of(engine::Runtime& runtime) {
    EffectManager& e = runtime.Slot<EffectManager>();
    e.runtime_ = &runtime;
    return e;
}

void EffectManager::Init() {
    engine::Runtime& rt = *runtime_;
    ShakeMute = SaveHandler::Of(rt).GetSystemData(SaveHandler::ES_SHAKE_MUTE_TITLE, false);
    last_touch_count_ = 0;
    engine::input::Touches::Of(rt);  // installs the input pass that counts the touches
    rt.scheduler().EveryUpdate().Subscribe(
        rt.lifetime(), [this] { OnFrame(); }, "touch feedback");
}

void EffectManager::OnFrame() {
    const int count = engine::input::Touches::Of(*runtime_).touchCount();
    // Going from 1 touch to 2 and back to 1 counts as two changes; a finger that only moves is
    // none.
    if (count == last_touch_count_) return;
    last_touch_count_ = count;
    SoundManager::StartBG(*runtime_);
    if (!ShakeMute) on_shake_.Call();
}

void EffectManager::SetShakeMute(bool mute) {
    // Saved first: if the write throws, ShakeMute keeps its old value.
    SaveHandler::Of(*runtime_).SetSystemData(SaveHandler::ES_SHAKE_MUTE_TITLE, mute, true);
    ShakeMute = mute;
}

void EffectManager::ShowReview() {
    SaveHandler& save = SaveHandler::Of(*runtime_);
    if (save.GetSystemData(SaveHandler::REVIEW_SHOWN_TITLE, false)) return;
    on_show_review_.Call();
    save.SetSystemData(SaveHandler::REVIEW_SHOWN_TITLE, true, true);
}

}  // namespace data
