/*
 * Reads just enough of a sound's bytes to learn its channels, sample rate and length, and keeps
 * the bytes undecoded for the device. FromFile and FromPcm both end in FromBytes, which picks a
 * parser by the first four bytes. The parsers write straight into the new clip and report bad
 * content by throwing through Bad, so a clip they reject never reaches the caller.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/error.h"
#include "engine/storage/file_system.h"

namespace engine::audio {

namespace {

// Builds the value from single bytes, lowest first, so neither the host's byte order nor the
// pointer's alignment matters: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint64_t U64(const std::uint8_t* p) {
    return U32(p) | static_cast<std::uint64_t>(U32(p + 4)) << 32;
}

[[noreturn]] void Bad(const std::string& name, const std::string& why) {
    throw ContentError(name + ": " + why);
}

// RIFF chunks: the format ("fmt ") gives the byte rate, the "data" size over it gives the length.
void ReadWav(const std::vector<std::uint8_t>& b, const std::string& name, float& duration, int& rate, int& channels) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        Bad(name, "not a WAV file");
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = U32(b.data() + at + 4);
        const std::uint8_t* body = b.data() + at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || at + 8 + 16 > b.size()) Bad(name, "short WAV format chunk");
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            byteRate = U32(body + 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (byteRate == 0 || channels == 0) Bad(name, "WAV data before its format");
            std::size_t available = b.size() - (at + 8);
            // The size in the header may be larger than what the file holds, so the smaller of the
            // two counts. 88200 bytes at 176400 bytes a second give 0.5 s.
            duration = static_cast<float>(std::min<std::size_t>(size, available)) / static_cast<float>(byteRate);
            return;
        }
        // Chunk bodies are padded to an even length, so a 5-byte body moves on by 14: 8 of header,
        // 5 of body and 1 of padding.
        at += 8 + size + (size & 1);
    }
    Bad(name, "WAV file without data");
}

// Ogg Vorbis: the identification header gives the sample rate; the last page's granule position is the
// number of samples.
void ReadOgg(const std::vector<std::uint8_t>& b, const std::string& name, float& duration, int& rate, int& channels) {
    static const std::uint8_t kIdent[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    auto ident = std::search(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(b.size(), 512)),
                             std::begin(kIdent), std::end(kIdent));
    std::size_t at = static_cast<std::size_t>(ident - b.begin());
    if (at + 7 + 9 > b.size()) Bad(name, "not an Ogg Vorbis file");
    // Behind the 7-byte marker come a 4-byte version, the channel count at offset 11 and the rate
    // at 12 to 15.
    channels = b[at + 11];
    rate = static_cast<int>(U32(b.data() + at + 12));
    if (rate <= 0 || channels <= 0) Bad(name, "bad Vorbis header");
    // Searches backwards, so the first hit is the last page. A page header takes at least 27
    // bytes, hence the starting point. With a granule position of 96000 at 48000 Hz the length is
    // 2 s.
    for (std::size_t p = b.size() >= 27 ? b.size() - 27 : 0;; --p) {
        if (std::memcmp(b.data() + p, "OggS", 4) == 0) {
            duration = static_cast<float>(static_cast<double>(U64(b.data() + p + 6)) / rate);
            return;
        }
        if (p == 0) break;
    }
    Bad(name, "Ogg file without pages");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        clip->format_ = Format::Ogg;
        ReadOgg(bytes, name, clip->duration_, clip->sample_rate_, clip->channels_);
    } else {
        clip->format_ = Format::Wav;
        ReadWav(bytes, name, clip->duration_, clip->sample_rate_, clip->channels_);
    }
    // Moved only now, because the parsers above still read both the bytes and the name.
    clip->bytes_ = std::move(bytes);
    clip->name_ = std::move(name);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    // One read of the whole file: byte by byte, the longer scores took most of a sound library's load.
    const std::optional<std::string> file = storage::RealFileSystem()->Read(path);
    if (!file) throw IoError("cannot read sound " + path);
    return FromBytes(std::vector<std::uint8_t>(file->begin(), file->end()), path);
}

// Writes a 44-byte WAV header and the samples, then goes through FromBytes like a file, so a zero
// rate or channel count throws ContentError. 22050 mono samples at 44100 Hz make 44100 data bytes
// at 88200 bytes a second, which is 0.5 s.
std::shared_ptr<AudioClip> AudioClip::FromPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels,
                                              std::string name) {
    std::vector<std::uint8_t> b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    b.reserve(44 + dataSize);
    auto ch = static_cast<std::uint16_t>(channels);
    tag("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header and
    // the samples.
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(ch);
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate) * ch * 2);
    put16(static_cast<std::uint16_t>(ch * 2));
    put16(16);
    tag("data");
    put32(dataSize);
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return FromBytes(std::move(b), std::move(name));
}

}  // namespace engine::audio
