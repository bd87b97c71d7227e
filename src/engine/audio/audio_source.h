#pragma once
// A sound on a scene object: music and effects alike. Stops when disabled or destroyed.
#include "engine/anim/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {
class LoadContext;
class Node;
}  // namespace engine

namespace engine::audio {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    /// Plays when the component is first enabled.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    /// A muted source keeps playing, silently.
    void SetMute(bool mute);

    /// Plays the clip from its start (stopping what this source played before); nothing without a clip.
    void Play();
    void Stop();
    /// On the silent device this ends after the clip's duration, in real time.
    bool isPlaying() const;

    /// Tweens the volume; the tween ends with this source.
    Tween FadeVolume(float to, float duration);

    static void Describe(auto& s) {
        s.Custom("clip", &AudioSource::ReadClip)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Setter("volume", &AudioSource::SetVolume)
            .Setter("mute", &AudioSource::SetMute)
            .Action("Play", &AudioSource::Play)
            .Action("Stop", &AudioSource::Stop);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    /// Content names the clip by address, found through Audio::lookup.
    static void ReadClip(AudioSource& self, const Node& n, LoadContext& ctx);
    AudioDevice* Device() const;
    float Effective() const { return mute_ ? 0.f : volume_; }

    float volume_ = 1;
    bool mute_ = false;
    bool auto_played_ = false;
    bool counted_ = false;
    Voice voice_ = 0;
};

}  // namespace engine::audio
