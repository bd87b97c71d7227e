#include "modes/common/error_lock.h"

#include <algorithm>

#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace modes {

float ErrorFillAmount(float elapsed, float seconds) {
    if (seconds <= 0) return 0;
    return std::clamp(1.f - elapsed / seconds, 0.f, 1.f);
}

void ErrorLock::Start(engine::Runtime& runtime, engine::Object& marker, engine::Fillable* fill, float seconds,
                      engine::Lifetime& owner) {
    countdown_.Dispose();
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
            if (elapsed_ >= seconds) Open();
        });
}

void ErrorLock::Open() {
    countdown_.Dispose();
    if (engine::Object* m = marker_.get()) m->Destroy();
    marker_.Reset();
    locked_ = false;
}

}  // namespace modes
