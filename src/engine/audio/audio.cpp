/*
 * Checks for the slot before creating it, since only a new one gets a device and the end-of-frame
 * pass that ticks it.
 */
#include "engine/audio/audio.h"

#include "engine/runtime/runtime.h"

namespace engine::audio {

Audio& Audio::Of(Runtime& runtime) {
    bool fresh = !runtime.HasSlot<Audio>();
    Audio& a = runtime.Slot<Audio>();
    if (fresh) {
        a.device_ = OpenDevice();
        runtime.AddPass(
            Runtime::Phase::EndOfFrame, [&a](const FrameTime& t) { a.device_->Update(t.realDt); }, runtime.lifetime());
    }
    return a;
}

}  // namespace engine::audio
