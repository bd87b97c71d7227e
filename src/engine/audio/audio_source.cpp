/*
 * Ties one voice on the runtime's device to a component's life. Play always stops the previous
 * voice first, so a source has at most one, and voice_ is 0 when there is nothing to stop. Volume
 * and mute are kept here and reach the device together through Effective.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/schema.h"

namespace engine::audio {

AudioDevice* AudioSource::Device() const {
    return &Audio::Of(runtime()).device();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) Device()->SetVolume(voice_, Effective());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) Device()->SetVolume(voice_, Effective());
}

void AudioSource::Play() {
    Stop();
    if (!clip || !activeAndEnabled()) return;
    voice_ = Device()->Play(clip, Effective(), loop);
}

void AudioSource::Stop() {
    // Clears voice_ in the same step, so the second Stop, when OnDestroy follows OnDisable, does
    // nothing.
    if (voice_) Device()->Stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return voice_ && Device()->IsPlaying(voice_);
}

Tween AudioSource::FadeVolume(float to, float duration) {
    // Each step goes through SetVolume, so it is clamped to 0..1 and heard at once by a playing
    // voice.
    return Tweens::Of(runtime()).Float([this] { return volume_; }, [this](float v) { SetVolume(v); }, to, duration,
                                       lifetime());
}

void AudioSource::OnCreate() {
    ++Audio::Of(runtime()).sources_;
    counted_ = true;
}

void AudioSource::OnEnable() {
    if (!auto_played_ && playOnAwake) {
        // Never reset, so enabling the source again does not replay the sound.
        auto_played_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    if (counted_) --Audio::Of(runtime()).sources_;
}

void AudioSource::ReadClip(AudioSource& self, const Node& n, LoadContext& ctx) {
    const std::string& address = n.text();
    Runtime* rt = ctx.runtime();
    if (!rt) n.Fail("sounds need a runtime to be found");
    auto& audio = Audio::Of(*rt);
    if (!audio.lookup) n.Fail("no sound lookup to find '" + address + "'");
    self.clip = audio.lookup(address);
    if (!self.clip) n.Fail("no sound at '" + address + "'");
}

}  // namespace engine::audio
