#pragma once
// Where sounds go. Two back ends: the mixer on the sound card, and a silent one that keeps time (no sound
// card, SDL_AUDIODRIVER=dummy, tests). A missing sound card is silence, never an error.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

/// One playing sound; 0 is none. Ids are never reused, so a stale one is harmless.
using Voice = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// "mixer" or "null".
    virtual const char* name() const = 0;
    /// Starts a sound at volume 0..1, looping until stopped when asked. Any number may play at once.
    virtual Voice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Readies a clip for playing (decoding it), so that the first play does not wait; main thread.
    virtual void Prepare(const AudioClipPtr& clip) = 0;
    /// Once a frame, with real seconds: sounds run in real time whatever the game's time scale.
    virtual void Update(float realDt) = 0;
    /// Sounds playing now, for leak checks.
    virtual std::size_t playing() const = 0;
};

/// The silent back end.
std::unique_ptr<AudioDevice> MakeNullDevice();
/// The mixer when a sound card opens, else the silent back end (with a log line saying why).
std::unique_ptr<AudioDevice> OpenDevice();

}  // namespace engine::audio
