/*
 * Runs the pause after a miss as a per-frame countdown. Miss plays the sound, builds the marker
 * and hands over to Start, which takes the lock and subscribes to every update; that subscription
 * adds up time, drains the fill and finally calls Open. The marker reference, the countdown handle
 * and the locked flag belong together: Start sets all three and Open clears them.
 */
#include "modes/common/error_lock.h"

#include <algorithm>

#include "data/settings/game_setting.h"
#include "data/sound/sound_manager.h"
#include "engine/content/templates.h"
#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "framework/assets/data_object.h"

namespace modes {

float ErrorFillAmount(float elapsed, float seconds) {
    // Keeps the division away from zero. For a lock of 2 seconds, 0.5 elapsed gives 0.75, and 2.1
    // elapsed is clamped to 0.
    if (seconds <= 0) return 0;
    return std::clamp(1.f - elapsed / seconds, 0.f, 1.f);
}

void ErrorLock::Start(engine::Runtime& runtime, engine::Object& marker, engine::Fillable* fill, float seconds,
                      engine::Lifetime& owner) {
    // The old countdown goes first, so it can't open the lock that begins here.
    countdown_.Dispose();
    // Passing the current marker again restarts its countdown without destroying it.
    if (engine::Object* old = marker_.get(); old && old != &marker) old->Destroy();
    marker_ = marker;
    locked_ = true;
    elapsed_ = 0;
    if (fill) fill->SetFillAmount(1);
    // The fill belongs to the marker: reach it only while the marker lives.
    engine::Ref<engine::Object> markerRef(marker);
    countdown_ = runtime.scheduler().EveryUpdate().Subscribe(
        owner, [this, fill, seconds, markerRef](const engine::FrameTime& t) {
            elapsed_ += t.dt;
            if (fill && markerRef) fill->SetFillAmount(ErrorFillAmount(elapsed_, seconds));
            // Tested only on an update, so even a lock of 0 seconds holds until the first one.
            if (elapsed_ >= seconds) Open();
        });
}

void ErrorLock::Miss(engine::Component& owner, engine::Object& parent, const std::string& markerTemplate,
                     glm::vec2 at) {
    engine::Runtime& rt = owner.runtime();
    if (data::SoundManager::ready(rt))
        data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).errorSound);
    engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt);
    // Leaves before Start, so without a library the lock isn't taken, although the sound may have
    // played.
    if (!library) return;
    engine::Object& marker = library->InstantiateUnder(markerTemplate, parent);
    marker.SetWorldPosition(at);
    engine::ui::Image* fill = nullptr;
    for (engine::ui::Image* image : marker.GetAllInChildren<engine::ui::Image>())
        if (image->type == engine::ui::Image::Type::Filled) {
            fill = image;
            break;
        }
    const auto& setting = data::GameSetting::Main(rt);
    Start(rt, marker, fill, setting ? setting->GameErrorSuspendTime : 0, owner.lifetime());
}

void ErrorLock::Open() {
    countdown_.Dispose();
    if (engine::Object* m = marker_.get()) m->Destroy();
    marker_.Reset();
    locked_ = false;
}

}  // namespace modes
