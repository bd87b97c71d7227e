#pragma once
// The component on the persistent "SoundPlayer" object: the music's source and a pool of effect sources.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::audio {
class AudioSource;
}

namespace data {

class SoundPlayer : public engine::Component {
public:
    /// The music fades up to this volume.
    static constexpr float kMusicVolume = 0.3f;
    static constexpr float kMusicFadeSeconds = 1;

    /// Nothing while effects are muted. Otherwise plays on the first pooled source that is free, or on a
    /// new one added to the pool (which only grows).
    void PlayEffectSound(const engine::audio::AudioClipPtr& sound, bool loop);
    /// Stops every pooled source playing this clip.
    void StopEffectSound(const engine::audio::AudioClipPtr& sound);

    engine::audio::AudioSource& background() const { return *background_; }
    const std::vector<engine::Ref<engine::audio::AudioSource>>& sources() const { return sources_; }

protected:
    /// Adds the music source with the set's music, looping, and fades it in while it plays.
    void OnCreate() override;
    /// Follows the music mute setting.
    void OnUpdate(float dt) override;

private:
    engine::Ref<engine::audio::AudioSource> background_;
    std::vector<engine::Ref<engine::audio::AudioSource>> sources_;
};

}  // namespace data
