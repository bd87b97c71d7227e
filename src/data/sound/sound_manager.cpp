/*
 * Plays the game's sounds for one runtime, with the clips, mute flags and player held in a shared
 * SoundState. Init fills that state from the asset and the save, creates the player, and
 * subscribes effect sounds to broker messages for the run. StopBG and StartBG work together
 * through the stop time, which holds the music back for a while after a stop. The save must be
 * loaded before Init.
 */
#include "data/sound/sound_manager.h"

#include <algorithm>

#include "data/save/save_handler.h"
#include "data/sound/sound_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"

namespace data {
namespace {

using framework::EventMessage;
using framework::EventType;

struct SoundState {
    bool ready = false;
    SoundSet set;
    engine::Ref<SoundPlayer> player;
    /// Real seconds since start-up when the music was last stopped.
    double stopBGTime = 0;
    bool bgMute = false;
    bool esMute = false;
};

SoundState& State(engine::Runtime& runtime) {
    return runtime.Slot<SoundState>();
}

}  // namespace

SoundManager SoundManager::FromFolder(const std::filesystem::path& folder) {
    auto clip = [&](const char* name) { return engine::audio::AudioClip::FromFile((folder / name).string()); };
    SoundManager asset;
    asset.soundSet = SoundSet{clip("background_loop.wav"), clip("correct.wav"),     clip("error.wav"),
                              clip("click.wav"),           clip("celebration.wav"), clip("item_collected.wav")};
    return asset;
}

void SoundManager::Init(engine::Runtime& runtime, const SoundManager& asset) {
    SoundState& s = State(runtime);
    // A second set-up would add another player and subscribe again, so each message would play its
    // sound twice.
    if (s.ready) throw engine::UsageError("SoundManager: the sound service is set up once per run");
    s.set = asset.soundSet;
    SaveHandler& save = SaveHandler::Of(runtime);
    s.bgMute = save.GetSystemData(SaveHandler::BG_SOUND_MUTE_TITLE, false);
    s.esMute = save.GetSystemData(SaveHandler::ES_SOUND_MUTE_TITLE, false);
    // The clips and flags are settled before the player is added, so code that runs during its
    // creation can already read them.
    s.ready = true;
    s.player = &runtime.root().CreateChild("SoundPlayer").Add<SoundPlayer>();

    // Captures which field to play rather than the clip itself; the clip is looked up in the state
    // when the message arrives.
    auto play = [&runtime](engine::audio::AudioClipPtr SoundSet::*which) {
        return [&runtime, which] { PlayerEffectSound(runtime, State(runtime).set.*which); };
    };
    auto messages = runtime.broker().Receive<EventMessage>();
    auto of = [messages](std::initializer_list<EventType> types) {
        // The types are copied into a vector because the initializer list's array is gone by the
        // time messages arrive.
        return messages.Where([kinds = std::vector<EventType>(types)](const EventMessage& m) {
            return std::find(kinds.begin(), kinds.end(), m.type) != kinds.end();
        });
    };
    engine::Lifetime& run = runtime.lifetime();
    of({EventType::FGTargetFind, EventType::TargetFindingGameItemFind})
        .Subscribe(run, play(&SoundSet::correctSound), "correct sound");
    of({EventType::PointerClick}).Subscribe(run, play(&SoundSet::clickSound), "click sound");
    of({EventType::GetItem}).Subscribe(run, play(&SoundSet::itemCollectedSound), "item sound");
}

bool SoundManager::ready(engine::Runtime& runtime) {
    return State(runtime).ready;
}

const SoundSet& SoundManager::Sounds(engine::Runtime& runtime) {
    return State(runtime).set;
}

SoundPlayer* SoundManager::player(engine::Runtime& runtime) {
    return State(runtime).player.get();
}

void SoundManager::PlayerEffectSound(engine::Runtime& runtime, const engine::audio::AudioClipPtr& clip) {
    // Before Init there is no player, and the call does nothing.
    if (SoundPlayer* p = player(runtime)) p->PlayEffectSound(clip, false);
}

void SoundManager::StopBG(engine::Runtime& runtime) {
    SoundState& s = State(runtime);
    // Recorded even when there is no player, so the restart delay counts from the latest call.
    s.stopBGTime = runtime.time().realTime;
    SoundPlayer* p = s.player.get();
    if (!p) return;
    engine::log::Info("---Stopped Background Music---");
    p->background().Stop();
}

void SoundManager::StartBG(engine::Runtime& runtime) {
    SoundState& s = State(runtime);
    SoundPlayer* p = s.player.get();
    // The wait must be exceeded: after a stop at 10 s, a call at exactly 10 s plus the delay still
    // does nothing. If the music was never stopped, the stop time is 0 and the delay counts from
    // there.
    if (!s.ready || !p || runtime.time().realTime - s.stopBGTime <= kMusicRestartDelay) return;
    // Music that is already playing is left alone, so repeated calls do not start the track over.
    if (!p->background().isPlaying()) p->background().Play();
}

bool SoundManager::BGMute(engine::Runtime& runtime) {
    return State(runtime).bgMute;
}

bool SoundManager::ESMute(engine::Runtime& runtime) {
    return State(runtime).esMute;
}

void SoundManager::SetBGMute(engine::Runtime& runtime, bool mute) {
    // The save is written before the flag changes; a failed write throws and leaves BGMute
    // reporting the old value.
    SaveHandler::Of(runtime).SetSystemData(SaveHandler::BG_SOUND_MUTE_TITLE, mute, true);
    State(runtime).bgMute = mute;
}

void SoundManager::SetESMute(engine::Runtime& runtime, bool mute) {
    SaveHandler::Of(runtime).SetSystemData(SaveHandler::ES_SOUND_MUTE_TITLE, mute, true);
    State(runtime).esMute = mute;
}

}  // namespace data
