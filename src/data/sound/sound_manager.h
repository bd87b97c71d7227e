#pragma once
// The game's music and effect sounds. The sound asset holds the six clips; loading it sets up the
// runtime's sound service (SoundManager::Init), after which the music fades in and loops for the run,
// a few event messages answer with fixed sounds, and any clip can be played as an effect. An
// advertisement stops the music; the next change of touches more than a second later restarts it.
// The music and effect mute settings are saved.
//
// The service's state is per runtime; its operations take the runtime. Main thread only. Before Init,
// playing and StartBG do nothing.
#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace engine {
class Runtime;
}

namespace data {

class SoundPlayer;

/// The clips of the sound asset.
struct SoundSet {
    engine::audio::AudioClipPtr initBackgroundMusic;
    engine::audio::AudioClipPtr correctSound;
    engine::audio::AudioClipPtr errorSound;
    engine::audio::AudioClipPtr clickSound;
    engine::audio::AudioClipPtr celebrationSound;
    engine::audio::AudioClipPtr itemCollectedSound;
};

/// The sound asset, and the static operations of the sound service.
class SoundManager {
public:
    SoundSet soundSet;

    /// The baked sound set in folder: background_loop, correct, error, click, celebration and
    /// item_collected, each a .wav. Throws IoError or ContentError naming the file that fails.
    static SoundManager FromFolder(const std::filesystem::path& folder);

    /// Sets up the service from the asset: reads the mute settings (the save must be loaded), creates
    /// the persistent "SoundPlayer" object (which starts the music), and answers, for the run, FGTargetFind
    /// and TargetFindingGameItemFind with the correct sound, PointerClick with the click and GetItem with
    /// the item-collected sound. Run once per runtime (UsageError otherwise).
    static void Init(engine::Runtime& runtime, const SoundManager& asset);
    static bool ready(engine::Runtime& runtime);
    /// The loaded clips (empty before Init); screens take the error and celebration sounds from here.
    static const SoundSet& Sounds(engine::Runtime& runtime);
    /// The player component, or null before Init.
    static SoundPlayer* player(engine::Runtime& runtime);

    /// Plays a clip once as an effect (not while effects are muted).
    static void PlayerEffectSound(engine::Runtime& runtime, const engine::audio::AudioClipPtr& clip);
    /// Stops the music (an advertisement starts) and notes the real time.
    static void StopBG(engine::Runtime& runtime);
    /// Plays the music unless it plays, once more than a second of real time has passed since StopBG.
    static void StartBG(engine::Runtime& runtime);

    static bool BGMute(engine::Runtime& runtime);
    static bool ESMute(engine::Runtime& runtime);
    /// Save the setting (immediately), then apply it. A muted music keeps running silently.
    static void SetBGMute(engine::Runtime& runtime, bool mute);
    static void SetESMute(engine::Runtime& runtime, bool mute);

    /// Real seconds of quiet after StopBG before touches bring the music back.
    static constexpr double kMusicRestartDelay = 1;
};

}  // namespace data
