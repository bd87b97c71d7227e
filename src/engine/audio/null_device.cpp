/*
 * Stands in for a sound card by counting time. Play files a voice with its clip's duration, Update
 * adds the frame's real seconds to each one, and the queries answer from the same map.
 */
#include <map>

#include "engine/audio/audio_device.h"

namespace engine::audio {

namespace {

// Plays nothing, but keeps each sound's clock so that "is it still playing" answers as a card would.
class NullDevice final : public AudioDevice {
public:
    const char* name() const override { return "null"; }
    Voice Play(const AudioClipPtr& clip, float, bool loop) override {
        if (!clip) return 0;
        Voice v = ++next_;
        voices_[v] = {clip->duration(), 0, loop};
        return v;
    }
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && (it->second.loop || it->second.elapsed < it->second.duration);
    }
    void Prepare(const AudioClipPtr&) override {}
    void Update(float realDt) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            it->second.elapsed += realDt;
            // With frames of 0.2 s a 0.5 s clip reaches 0.2, 0.4 and 0.6, and goes on the third. A
            // looping voice stays until Stop.
            if (!it->second.loop && it->second.elapsed >= it->second.duration)
                it = voices_.erase(it);
            else
                ++it;
        }
    }
    // A clip of zero length counts here until the next Update, though IsPlaying already answers
    // no.
    std::size_t playing() const override { return voices_.size(); }

private:
    struct State {
        float duration, elapsed;
        bool loop;
    };
    std::map<Voice, State> voices_;
    Voice next_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeNullDevice() {
    return std::make_unique<NullDevice>();
}

}  // namespace engine::audio
