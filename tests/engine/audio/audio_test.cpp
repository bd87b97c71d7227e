#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine::audio {
namespace {

AudioClipPtr Tone(float seconds, int rate = 8000, int channels = 1) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)) *
                                      static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 40) * 500);
    return AudioClip::FromPcm(samples, rate, channels, "tone");
}

// The bytes of a tiny Ogg Vorbis stream: a first page with the identification header and a last page
// whose granule position counts the samples.
std::vector<std::uint8_t> FakeOgg(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> b;
    auto page = [&](std::uint64_t granule, const std::vector<std::uint8_t>& body) {
        const char* caps = "OggS";
        b.insert(b.end(), caps, caps + 4);
        b.push_back(0);
        b.push_back(0);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
        b.resize(b.size() + 13, 0);  // serial, sequence, checksum, segment count
        b.insert(b.end(), body.begin(), body.end());
    };
    std::vector<std::uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) ident.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
    ident.resize(30, 0);
    page(0, ident);
    page(samples, std::vector<std::uint8_t>(40, 7));
    return b;
}

TEST(AudioClipTest, ReadsLengthsAndRejectsWhatIsNotSound) {
    struct Case {
        AudioClipPtr clip;
        float duration;
        int rate, channels;
        AudioClip::Format format;
    };
    const std::vector<Case> cases = {
        {Tone(0.5f), 0.5f, 8000, 1, AudioClip::Format::Wav},
        {Tone(0.25f, 44100, 2), 0.25f, 44100, 2, AudioClip::Format::Wav},
        {AudioClip::FromBytes(FakeOgg(22050, 22050 * 3), "music.ogg"), 3, 22050, 2, AudioClip::Format::Ogg},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.clip->duration(), c.duration, 1e-4f);
        EXPECT_EQ(c.clip->sampleRate(), c.rate);
        EXPECT_EQ(c.clip->channels(), c.channels);
        EXPECT_EQ(c.clip->format(), c.format);
    }
    for (const char* junk : {"", "RIFF", "RIFF0000WAVEjunk", "OggS not really"}) {
        std::vector<std::uint8_t> bytes(junk, junk + std::strlen(junk));
        EXPECT_THROW(AudioClip::FromBytes(bytes, "bad.wav"), ContentError) << junk;
    }
    EXPECT_THROW(AudioClip::FromFile("/nonexistent/sound.ogg"), IoError);
}

TEST(AudioDeviceTest, DummyDriverMeansTheSilentDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto d = OpenDevice();
    EXPECT_STREQ(d->name(), "null");
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { Audio::Of(rt).SetDevice(MakeNullDevice()); }
    Runtime rt{{}};
    Audio& audio = Audio::Of(rt);
    Object& obj = rt.root().CreateChild("speaker");
};

TEST_F(AudioSourceTest, PlaysForTheClipsDurationOnTheSilentDevice) {
    auto& once = obj.Add<AudioSource>();
    once.clip = Tone(0.5f);
    auto& looped = obj.CreateChild("music").Add<AudioSource>();
    looped.clip = Tone(0.2f);
    looped.loop = true;
    once.Play();
    looped.Play();
    rt.SetTimeScale(0);  // sound runs on real time
    rt.Step(0.3f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_EQ(audio.device().playing(), 2u);
    rt.Step(0.3f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_EQ(audio.device().playing(), 0u);

    // Playing again starts over instead of adding a second voice.
    once.Play();
    once.Play();
    EXPECT_EQ(audio.device().playing(), 1u);
}

TEST_F(AudioSourceTest, DestroyedOrDisabledWhilePlayingStops) {
    auto& a = obj.Add<AudioSource>();
    a.clip = Tone(5);
    Object& other = rt.root().CreateChild("other");
    auto& b = other.Add<AudioSource>();
    b.clip = Tone(5);
    b.playOnAwake = true;
    other.SetActive(false);
    other.SetActive(true);  // set after Add (which enabled it): the next enable plays
    EXPECT_TRUE(b.isPlaying());
    a.Play();
    EXPECT_EQ(audio.sources(), 2u);
    EXPECT_EQ(audio.device().playing(), 2u);
    Tween fade = a.FadeVolume(0, 1);
    rt.Step(0.5f);
    EXPECT_NEAR(a.volume(), 0.25f, 0.05f);  // OutQuad at half time
    obj.Destroy();
    EXPECT_TRUE(fade.done());
    EXPECT_EQ(audio.device().playing(), 1u);
    other.SetActive(false);
    EXPECT_EQ(audio.device().playing(), 0u);
    rt.Step(0.1f);
    EXPECT_EQ(audio.sources(), 1u);
}

}  // namespace
}  // namespace engine::audio
