#pragma once
// The runtime's sound service: its device (opened on first use, silent when there is no sound card), how
// content names sounds, and the per-frame tick of the device (in the EndOfFrame phase).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {
class Runtime;
}

namespace engine::audio {

class Audio {
public:
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The runtime's service; opens the device and adds its pass on first use.
    static Audio& Of(Runtime& runtime);

    AudioDevice& device() { return *device_; }
    /// Puts another device in place (tests give the silent one); sounds on the old one stop.
    void SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
    /// Readies a loaded clip on the main thread (the asset loader's finishing step).
    void Prepare(const AudioClipPtr& clip) { device_->Prepare(clip); }

    /// Finds a sound by the address content gives ("sfx/click"); the asset side fills it in.
    std::function<AudioClipPtr(const std::string& address)> lookup;

    /// AudioSource components alive in this runtime, for leak checks.
    std::size_t sources() const { return sources_; }

private:
    friend class AudioSource;
    std::unique_ptr<AudioDevice> device_;
    std::size_t sources_ = 0;
};

}  // namespace engine::audio
