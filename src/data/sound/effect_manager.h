#pragma once
// Touch feedback: each change in the number of touches brings back music an advertisement stopped and,
// unless vibration is muted, raises OnShake. Also raises the one-time rating prompt. The vibration
// setting is saved.
//
// One per runtime: EffectManager::Of(runtime). Main thread only.
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/input/listeners.h"

namespace engine {
class Runtime;
}

namespace data {

class EffectManager {
public:
    static EffectManager& Of(engine::Runtime& runtime);

    /// Reads the vibration setting and watches the touches every frame for the run (SaveHandler::Initialize
    /// calls it once, after StatsManager::Init).
    void Init();

    /// Vibration muted.
    bool ShakeMute = false;
    /// Saves the setting (immediately), then applies it.
    void SetShakeMute(bool mute);

    /// Raises OnShowReview the first time ever (the flag is saved), else nothing.
    void ShowReview();

    /// Called when the touches change while vibration is on; bound to owner.
    engine::Handle OnShake(std::function<void()> fn, engine::Lifetime& owner) {
        return on_shake_.Add(std::move(fn), owner);
    }
    /// Called when the rating prompt is to be raised; bound to owner.
    engine::Handle OnShowReview(std::function<void()> fn, engine::Lifetime& owner) {
        return on_show_review_.Add(std::move(fn), owner);
    }

private:
    void OnFrame();

    engine::Runtime* runtime_ = nullptr;
    int last_touch_count_ = 0;
    engine::input::Listeners<> on_shake_;
    engine::input::Listeners<> on_show_review_;
};

}  // namespace data
