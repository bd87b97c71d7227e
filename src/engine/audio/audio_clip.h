#pragma once
// A sound as loaded from a .wav or .ogg file. Loading only reads and checks the file and works out its
// length; it is plain CPU work on the bytes, safe on any thread, so the asset loader may do it off the
// main thread. The device turns the bytes into sound on first play (on the main thread), or earlier
// through Audio::Prepare.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    enum class Format { Wav, Ogg };

    /// Takes a file's bytes; throws ContentError (naming `name`) when they are not a sound we can play.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name);
    /// Reads a file; throws IoError when it cannot be read.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    /// 16-bit samples (interleaved when channels > 1), kept as a WAV: generated sounds and tests.
    static std::shared_ptr<AudioClip> FromPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels,
                                              std::string name);

    const std::string& name() const { return name_; }
    /// Seconds.
    float duration() const { return duration_; }
    Format format() const { return format_; }
    int sampleRate() const { return sample_rate_; }
    int channels() const { return channels_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    AudioClip() = default;
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    Format format_ = Format::Wav;
    float duration_ = 0;
    int sample_rate_ = 0;
    int channels_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
