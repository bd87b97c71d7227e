/*
 * Runs the sound and vibration services on a silent audio device and checks what plays after
 * messages, touches, mute switches and restarts. The fixture starts a runtime on a save file and
 * hands the sound asset to SoundManager, which then owns a player with one music source and a
 * growing set of effect sources. Tests act through the services or the message broker, step frames
 * of fixed length, and read the sources back. Calling Start again in the middle of a test begins a
 * new run on the same save, which shows which settings persist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/save/save_handler.h"
#include "data/sound/effect_manager.h"
#include "data/sound/sound_manager.h"
#include "data/sound/sound_player.h"
#include "data/support/saved_run.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/messages/event_message.h"

namespace data {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using framework::EventMessage;
using framework::EventType;

// Step counts below read as tenths of a second: six frames make 0.6 s, enough to outlast a 0.5 s
// effect.
constexpr float kDt = 0.1f;

// Builds a mono clip of constant samples at 8000 per second, so 0.5 s gives 4000 samples. The
// length decides when a source falls free again.
AudioClipPtr Tone(float seconds, const char* name) {
    return AudioClip::FromPcm(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000), 100), 8000, 1, name);
}

// The initialiser is positional, so the clips must keep the order of SoundSet's fields. Each is a
// separate object, which lets tests tell sounds apart by comparing pointers.
SoundManager Asset() {
    SoundManager a;
    a.soundSet = SoundSet{Tone(4, "music"),    Tone(0.5f, "correct"),     Tone(0.5f, "error"),
                          Tone(0.5f, "click"), Tone(0.5f, "celebration"), Tone(0.5f, "item")};
    return a;
}

class SoundTest : public ::testing::Test {
protected:
    SoundTest() { Start(); }

    // Init is repeated because the player belongs to the runtime that Restart has just replaced.
    // References to the old player or its sources must not be used after this call.
    void Start() {
        run.Restart();
        SoundManager::Init(*run.rt, asset);
    }
    engine::Runtime& rt() { return *run.rt; }
    // Valid only after Init, since before it the player is null.
    SoundPlayer& player() { return *SoundManager::player(rt()); }
    void Step(int frames = 1) { run.Step(frames, kDt); }
    /// Clips of the effect sources that play now.
    std::vector<AudioClipPtr> Playing() {
        std::vector<AudioClipPtr> out;
        for (const auto& s : player().sources())
            if (s->isPlaying()) out.push_back(s->clip);
        return out;
    }
    void Publish(EventType type) {
        EventMessage m;
        m.type = type;
        rt().broker().Publish(m);
    }
    // Also moves time on, by 0.1 s for a press and 0.2 s for a release, which counts towards the
    // quiet second measured in the touch test.
    void Touch(int id, bool down) {
        auto& touches = engine::input::Touches::Of(rt());
        down ? touches.InjectDown(id, {100, 100}) : touches.InjectUp(id, {100, 100});
        Step(down ? 1 : 2);  // an ended touch is still counted in the frame it ends
    }

    // Kept across restarts, so clip pointers taken from it still match after Start.
    SoundManager asset = Asset();
    testing::SavedRun run;
};

TEST_F(SoundTest, MusicFadesInAndMessagesAnswerWithTheirSounds) {
    ASSERT_NE(rt().root().Child("SoundPlayer"), nullptr);
    engine::audio::AudioSource& music = player().background();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.clip, asset.soundSet.initBackgroundMusic);
    // After 1.2 s the fade must have ended exactly at the full music volume.
    Step(12);
    EXPECT_FLOAT_EQ(music.volume(), SoundPlayer::kMusicVolume);

    const SoundSet& set = asset.soundSet;
    struct Case {
        EventType type;
        AudioClipPtr sound;
    };
    // FGComplete stands for a message that has no sound here: a null clip means the list of
    // playing effects must be empty.
    for (const Case& c : std::vector<Case>{{EventType::PointerClick, set.clickSound},
                                           {EventType::FGTargetFind, set.correctSound},
                                           {EventType::TargetFindingGameItemFind, set.correctSound},
                                           {EventType::GetItem, set.itemCollectedSound},
                                           {EventType::FGComplete, nullptr}}) {
        Publish(c.type);
        EXPECT_EQ(Playing(), c.sound ? std::vector<AudioClipPtr>{c.sound} : std::vector<AudioClipPtr>{})
            << framework::NameOf(c.type);
        // Without this wait the previous effect would still be in Playing() when the next case
        // compares the whole list.
        Step(6);  // the effect ends
    }
}

TEST_F(SoundTest, EffectSourcesAreReusedOnceFreeAndMutingStopsOnlyNewOnes) {
    const SoundSet& set = asset.soundSet;
    // Three sounds started in the same frame find no free source, so each needs its own.
    for (const auto& clip : {set.correctSound, set.errorSound, set.clickSound}) {
        SoundManager::PlayerEffectSound(rt(), clip);
    }
    EXPECT_EQ(player().sources().size(), 3u);
    EXPECT_EQ(Playing().size(), 3u);
    Step(6);
    EXPECT_TRUE(Playing().empty());
    // All three sources are free by now, so the count stays at three instead of growing to four.
    SoundManager::PlayerEffectSound(rt(), set.celebrationSound);
    EXPECT_EQ(player().sources().size(), 3u);
    EXPECT_EQ(Playing(), std::vector<AudioClipPtr>{set.celebrationSound});

    SoundManager::SetESMute(rt(), true);
    SoundManager::PlayerEffectSound(rt(), set.clickSound);
    EXPECT_EQ(Playing(), std::vector<AudioClipPtr>{set.celebrationSound}) << "what plays finishes; nothing new";
    // The new run starts with no effect sources. The muted call below must not create one either,
    // so an empty list proves more than a silent one.
    Start();
    EXPECT_TRUE(SoundManager::ESMute(rt()));
    SoundManager::PlayerEffectSound(rt(), set.clickSound);
    EXPECT_TRUE(player().sources().empty());
}

TEST_F(SoundTest, MusicMuteIsSavedAndFollowedEveryFrame) {
    SoundManager::SetBGMute(rt(), true);
    // A mute set during a run reaches the music source in the next frame, so the check needs a
    // step.
    Step();
    EXPECT_TRUE(player().background().mute());
    EXPECT_TRUE(player().background().isPlaying()) << "a muted music keeps running";
    Start();
    EXPECT_TRUE(SoundManager::BGMute(rt()));
    // No frame has run since Start, so a saved mute must already be on the source when Init
    // returns.
    EXPECT_TRUE(player().background().mute());
    SoundManager::SetBGMute(rt(), false);
    Step();
    EXPECT_FALSE(player().background().mute());
}

TEST_F(SoundTest, TouchesBringTheMusicBackAfterAQuietSecondAndShakeUnlessMuted) {
    int shakes = 0;
    EffectManager::Of(rt()).OnShake([&] { ++shakes; }, rt().lifetime());
    Step(11);  // past the first second of the run
    SoundManager::StopBG(rt());
    EXPECT_FALSE(player().background().isPlaying());

    // The press comes 0.1 s after the stop, too early to restart the music, yet it shakes because
    // the touch count went from 0 to 1.
    Touch(1, true);  // within a second of the stop
    EXPECT_FALSE(player().background().isPlaying());
    EXPECT_EQ(shakes, 1);
    // The finger stays down for another second: the count does not change, so there is no shake.
    Step(10);
    EXPECT_EQ(shakes, 1) << "only changes in the touch count";
    // The release is the second change in the count. By now more than a second has passed since
    // the stop, so it restarts the music as a press would.
    Touch(1, false);
    EXPECT_TRUE(player().background().isPlaying());
    EXPECT_EQ(shakes, 2);

    EffectManager::Of(rt()).SetShakeMute(true);
    Step(11);
    SoundManager::StopBG(rt());
    Step(11);
    Touch(2, true);
    EXPECT_TRUE(player().background().isPlaying()) << "muted vibration still restarts the music";
    EXPECT_EQ(shakes, 2);

    Start();
    EXPECT_TRUE(EffectManager::Of(rt()).ShakeMute);
}

TEST_F(SoundTest, RatingPromptIsRaisedOnceEver) {
    int prompts = 0;
    // Listeners are tied to the lifetime of one runtime, so this is called again after a restart.
    // It looks up rt() at each call and so reaches the current one.
    auto listen = [&] { EffectManager::Of(rt()).OnShowReview([&] { ++prompts; }, rt().lifetime()); };
    listen();
    EffectManager::Of(rt()).ShowReview();
    EffectManager::Of(rt()).ShowReview();
    EXPECT_EQ(prompts, 1);
    Start();
    listen();
    // The listener is in place again, so a count still at one means the save remembers the prompt,
    // not that nobody was listening.
    EffectManager::Of(rt()).ShowReview();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(EffectManager::Of(rt()).ShakeMute);
}

// Uses no fixture, because SoundTest would call Init before the test body could look at the state
// without a player.
TEST(SoundServiceTest, BeforeTheSoundAssetNothingPlaysAndTheBakedSetLoads) {
    testing::SavedRun run;
    run.Restart();
    SoundManager::PlayerEffectSound(*run.rt, Tone(0.5f, "x"));
    SoundManager::StartBG(*run.rt);
    SoundManager::StopBG(*run.rt);
    EXPECT_EQ(SoundManager::player(*run.rt), nullptr);
    EXPECT_FALSE(SoundManager::ready(*run.rt));

    const std::filesystem::path baked = std::filesystem::path(FINDLING_BAKED_DIR) / "sound";
    const SoundManager set = SoundManager::FromFolder(baked);
    for (const auto& clip : {set.soundSet.initBackgroundMusic, set.soundSet.correctSound, set.soundSet.errorSound,
                             set.soundSet.clickSound, set.soundSet.celebrationSound, set.soundSet.itemCollectedSound}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->duration(), 0);
    }
    SoundManager::Init(*run.rt, set);
    // A runtime takes the sound asset once; a second Init is a usage error and does not replace
    // the set.
    EXPECT_THROW(SoundManager::Init(*run.rt, set), engine::UsageError);
    EXPECT_THROW(SoundManager::FromFolder(baked / "missing"), engine::IoError);
}

}  // namespace
}  // namespace data
