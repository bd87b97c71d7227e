/*
 * Gives the object one looping music source and a pool of effect sources that are reused once they
 * fall idle. Both mute settings stay in SoundManager and are read here when needed: by each effect
 * as it starts, by the music on each update.
 */
#include "data/sound/sound_player.h"

#include "data/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace data {

using engine::audio::AudioSource;

void SoundPlayer::OnCreate() {
    AudioSource& music = object().Add<AudioSource>();
    music.clip = SoundManager::Sounds(runtime()).initBackgroundMusic;
    music.loop = true;
    // Starting from 0 lets the fade climb from silence to kMusicVolume.
    music.SetVolume(0);
    music.SetMute(SoundManager::BGMute(runtime()));
    background_ = &music;
    music.FadeVolume(kMusicVolume, kMusicFadeSeconds);
    music.Play();
}

void SoundPlayer::OnUpdate(float) {
    const bool mute = SoundManager::BGMute(runtime());
    if (background_ && background_->mute() != mute) background_->SetMute(mute);
}

void SoundPlayer::PlayEffectSound(const engine::audio::AudioClipPtr& sound, bool loop) {
    if (SoundManager::ESMute(runtime())) return;
    AudioSource* source = nullptr;
    for (const auto& pooled : sources_) {
        // A busy source is never cut off: with two pooled sources both playing, the next effect
        // adds a third.
        if (pooled && !pooled->isPlaying()) {
            source = pooled.get();
            break;
        }
    }
    if (!source) {
        source = &object().Add<AudioSource>();
        sources_.emplace_back(source);
    }
    source->loop = loop;
    source->clip = sound;
    source->Play();
}

void SoundPlayer::StopEffectSound(const engine::audio::AudioClipPtr& sound) {
    for (const auto& pooled : sources_)
        if (pooled && pooled->clip == sound) pooled->Stop();
}

}  // namespace data
