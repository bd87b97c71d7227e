/*
 * Plays clips through SDL_mixer. Play has ChunkFor decode the clip or find it in chunks_, starts
 * it on a free mixer channel and notes the voice in channels_, whose index is the mixer's channel
 * number. The other voice calls look the voice up there and ignore one that is gone. Update must
 * run regularly: it clears the slots of finished sounds and frees decoded sounds whose clips have
 * died.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

constexpr int kFirstChannels = 16;

// The mixer on the sound card: a mixer channel per playing sound, more channels when all are busy.
class MixerDevice final : public AudioDevice {
public:
    // The order matters: channels stop before the chunks they read are freed, and the chunks go
    // before the mixer closes.
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opens the card; null (with the reason in `why`) when there is none to open.
    static std::unique_ptr<MixerDevice> Open(std::string& why) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver && std::strcmp(driver, "dummy") == 0) {
            why = "SDL_AUDIODRIVER=dummy";
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // The reason is copied out before the shutdown calls below, which could replace it.
            why = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto d = std::unique_ptr<MixerDevice>(new MixerDevice());
        d->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
        return d;
    }

    const char* name() const override { return "mixer"; }

    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        // Channel -1 asks for the first free one. The last argument counts repeats: -1 loops
        // forever, 0 plays once.
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            // Every channel is busy: make more rather than drop the sound.
            int more = Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2);
            // Kept as long as the mixer's own channel list, so that any channel it returns is a
            // valid index: 16 busy channels become 32.
            channels_.resize(static_cast<std::size_t>(more));
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
            if (ch < 0) {
                log::Warn("sound {} not played: {}", clip->name(), Mix_GetError());
                return 0;
            }
        }
        // A mixer channel keeps the volume of its last sound, so it has to be set for each play.
        Mix_Volume(ch, ToMixer(volume));
        Voice v = ++next_;
        // The slot may still hold a finished voice that Update has not cleared. Overwriting it
        // makes that voice stale and lets go of its clip.
        channels_[static_cast<std::size_t>(ch)] = {v, clip};
        return v;
    }

    void Stop(Voice voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix_HaltChannel(ch);
            // Clearing the slot also releases the clip, so the next Update can free the decoded
            // sound if nobody else holds it.
            channels_[static_cast<std::size_t>(ch)] = {};
        }
    }

    void SetVolume(Voice voice, float volume) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

    bool IsPlaying(Voice voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

    void Prepare(const AudioClipPtr& clip) override { ChunkFor(clip); }

    void Update(float) override {
        // Finished slots are cleared first: they may hold the last reference to a clip, whose
        // chunk can then be freed in the same call.
        for (std::size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].voice && Mix_Playing(static_cast<int>(i)) == 0) channels_[i] = {};
        // Decoded sounds go when nobody holds their clip any more and they are not playing.
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            if (it->second.clip.expired()) {
                Mix_FreeChunk(it->second.chunk);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t playing() const override {
        std::size_t n = 0;
        for (std::size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].voice && Mix_Playing(static_cast<int>(i))) ++n;
        return n;
    }

private:
    MixerDevice() = default;

    struct Channel {
        Voice voice = 0;
        AudioClipPtr clip;  // held while playing
    };
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    static int ToMixer(float volume) {
        // Clamps, then rounds to the mixer's scale of 0 to 128: 0.5 becomes 64.
        return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }

    int ChannelOf(Voice voice) const {
        // Free slots hold voice 0, so without this check "none" would match the first free
        // channel.
        if (!voice) return -1;
        for (std::size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].voice == voice) return static_cast<int>(i);
        return -1;
    }

    // Gives the decoded form of a clip, decoding it on first need; null for no clip or one that
    // cannot be decoded. The result belongs to chunks_, so callers must not free it.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        if (!clip) return nullptr;
        auto it = chunks_.find(clip.get());
        // The key is a bare address, which a new clip may get after an old one has died. The
        // expired weak pointer shows that the entry belongs to the old clip, and it is then
        // dropped and decoded afresh.
        if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
        if (it != chunks_.end()) {
            Mix_FreeChunk(it->second.chunk);
            chunks_.erase(it);
        }
        const auto& b = clip->bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
        // The 1 has the loader close rw itself, also on failure. The bytes are read in place and
        // only during this call.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            log::Warn("sound {} cannot be decoded: {}", clip->name(), Mix_GetError());
            return nullptr;
        }
        // Only successes are stored, so a clip that fails is tried, and warned about, again on the
        // next call.
        chunks_[clip.get()] = {clip, chunk};
        return chunk;
    }

    std::vector<Channel> channels_;
    std::map<const AudioClip*, Chunk> chunks_;
    // Raised before use, so the first voice is 1 and 0 stays free to mean none.
    Voice next_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenDevice() {
    std::string why;
    if (auto d = MixerDevice::Open(why)) return d;
    log::Info("no sound ({}); playing silently", why);
    return MakeNullDevice();
}

}  // namespace engine::audio
