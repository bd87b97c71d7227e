#include "modes/common/error_lock.h"

#include <algorithm>

#include "data/sound/sound_manager.h"
#include "engine/content/templates.h"
#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/data_object.h"

namespace modes {

namespace {

engine::Fillable* FindFillable(engine::Object& o) {
    for (const auto& c : o.components())
        if (auto* f = dynamic_cast<engine::Fillable*>(c.get())) return f;
    for (const auto& ch : o.children())
        if (auto* f = FindFillable(*ch)) return f;
    return nullptr;
}

}  // namespace

float ErrorLock::FillAt(float elapsed, float seconds) {
    if (seconds <= 0) return 0;
    return std::clamp(1 - elapsed / seconds, 0.f, 1.f);
}

bool ErrorLock::Miss(engine::Component& owner, engine::Object& parent, const std::string& markerTemplate, glm::vec2 pos,
                     float seconds) {
    if (locked_) return false;
    engine::Runtime& rt = owner.runtime();
    if (data::SoundManager::ready(rt))
        data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).errorSound);
    locked_ = true;
    elapsed_ = 0;
    marker_.Reset();
    if (!markerTemplate.empty())
        if (auto* library = framework::AddressableAsset_Template::Library(rt)) {
            engine::Object& marker = library->InstantiateUnder(markerTemplate, parent);
            marker.SetWorldPosition(pos);
            marker_ = &marker;
            if (auto* fill = FindFillable(marker)) fill->SetFillAmount(1);
        }
    countdown_.Dispose();
    countdown_ = rt.scheduler().EveryUpdate().Subscribe(owner, [this, seconds](const engine::FrameTime& time) {
        elapsed_ += time.dt;
        if (engine::Object* marker = marker_.get())
            if (auto* fill = FindFillable(*marker)) fill->SetFillAmount(FillAt(elapsed_, seconds));
        if (elapsed_ < seconds) return;
        if (engine::Object* marker = marker_.get()) marker->Destroy();
        marker_.Reset();
        locked_ = false;
        countdown_.Dispose();
    });
    return true;
}

}  // namespace modes
