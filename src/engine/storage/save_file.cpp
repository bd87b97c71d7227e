/*
 * Keeps a save in memory as entries_ and stores it as JSON, sealed with AES-GCM when a password is
 * set. Construction loads the file at once: Load reads it, Open checks the header and decrypts,
 * and the parsed JSON fills entries_. Write goes the other way, through Seal and ReplaceFile.
 * salt_, iterations_ and key_ belong together: Open and NewKey set all three, and Seal copies the
 * first two into the header so that the next load can derive the same key.
 */
#include "engine/storage/save_file.h"

#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/key_derivation.h"

namespace engine::storage {
namespace {

constexpr std::string_view kMagic = "FDSV";
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kSaltSize = 16;
// Magic 4, version 1, round count 4 and salt 16 make 25 bytes, so the nonce starts at offset 25
// and the encrypted data follows it.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + 4 + kSaltSize + crypto::kGcmNonceSize;
// Beyond this a header is not ours: refusing it keeps a damaged count from stalling the game.
constexpr std::uint32_t kMaxIterations = 10'000'000;

std::uint32_t ReadU32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // Most significant byte first, as AppendU32 writes it: 00 01 86 A0 gives 100000. The cast
    // stops a signed char above 7F from filling the higher bits with ones.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

void AppendU32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

SaveFile::SaveFile(std::string path, SaveFileOptions options) : path_(std::move(path)), options_(std::move(options)) {
    if (!options_.fileSystem) options_.fileSystem = RealFileSystem();
    // Checked even without a password, and before the file is read.
    if (options_.iterations < 1 || static_cast<std::uint32_t>(options_.iterations) > kMaxIterations) {
        throw UsageError("save file key rounds out of range: " + std::to_string(options_.iterations));
    }
    Load();
}

void SaveFile::Load() {
    std::optional<std::string> data;
    try {
        data = options_.fileSystem->Read(path_);
    } catch (const IoError& e) {
        throw SaveFileError(LoadFailure::Unreadable, e.what());
    }
    if (!data) {
        // The first Write needs a salt and key for Seal, and there is no header to take them from.
        if (!options_.password.empty()) NewKey();
        return;
    }
    // Gives a clear message instead of the JSON error the encrypted bytes would cause.
    if (options_.password.empty() && data->starts_with(kMagic)) {
        throw SaveFileError(LoadFailure::Damaged, path_ + " is encrypted, but no password was given");
    }
    const std::string text = options_.password.empty() ? *data : Open(*data);
    if (!options_.password.empty() && iterations_ > options_.iterations) NewKey();
    try {
        const json::Value root = json::Parse(text);
        for (const auto& [k, v] : root.AsObject()) entries_.insert_or_assign(k, v);
    } catch (const ContentError& e) {
        throw SaveFileError(LoadFailure::Damaged, path_ + ": " + e.what());
    }
}

void SaveFile::NewKey() {
    salt_ = crypto::RandomBytes(kSaltSize);
    iterations_ = options_.iterations;
    key_ = crypto::Pbkdf2Sha256(options_.password, salt_, iterations_, crypto::kAesKeySize);
}

std::string SaveFile::Open(const std::string& data) {
    // After this size check each fixed offset below lies inside data, with room for a whole tag
    // after the header.
    if (data.size() < kHeaderSize + crypto::kGcmTagSize || !data.starts_with(kMagic)) {
        throw SaveFileError(LoadFailure::Damaged, path_ + " is not an encrypted save (too short or wrong magic)");
    }
    const std::size_t versionAt = kMagic.size();
    if (static_cast<std::uint8_t>(data[versionAt]) != kVersion) {
        throw SaveFileError(LoadFailure::Damaged, path_ + " has unknown save version " +
                                                      std::to_string(static_cast<std::uint8_t>(data[versionAt])));
    }
    const std::uint32_t iterations = ReadU32(data, versionAt + 1);
    if (iterations < 1 || iterations > kMaxIterations) {
        throw SaveFileError(LoadFailure::Damaged, path_ + " has a bad key round count");
    }
    const std::string_view all(data);
    const std::string_view salt = all.substr(versionAt + 5, kSaltSize);
    const std::string_view nonce = all.substr(versionAt + 5 + kSaltSize, crypto::kGcmNonceSize);
    salt_ = crypto::ToBytes(salt);
    iterations_ = static_cast<int>(iterations);
    key_ = crypto::Pbkdf2Sha256(options_.password, salt_, iterations_, crypto::kAesKeySize);
    try {
        // The header goes in as associated data, the same bytes Seal used, so a changed header
        // byte fails decryption. A wrong password derives another key and is reported as Damaged
        // too.
        return crypto::ToString(
            crypto::AesGcmDecrypt(key_, nonce, all.substr(kHeaderSize), all.substr(0, kHeaderSize)));
    } catch (const crypto::DecryptError& e) {
        throw SaveFileError(LoadFailure::Damaged, path_ + ": " + e.what());
    }
}

std::string SaveFile::Seal(const std::string& text) const {
    std::string out(kMagic);
    out += static_cast<char>(kVersion);
    AppendU32(out, static_cast<std::uint32_t>(iterations_));
    out.append(salt_.begin(), salt_.end());
    // A fresh nonce for every write: the key stays the same for the life of the file.
    const crypto::Bytes nonce = crypto::RandomBytes(crypto::kGcmNonceSize);
    out.append(nonce.begin(), nonce.end());
    // At this point out holds exactly the header, which is authenticated with the text; appending
    // anything earlier would make Open present different bytes.
    const crypto::Bytes sealed = crypto::AesGcmEncrypt(key_, nonce, text, out);
    out.append(sealed.begin(), sealed.end());
    return out;
}

// Changes entries_ alone; the file keeps the key until the next Write.
bool SaveFile::Erase(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [k, v] : entries_) keys.push_back(k);
    return keys;
}

void SaveFile::Write() {
    json::Object root;
    for (const auto& [k, v] : entries_) root.Set(k, v);
    const std::string text = json::Dump(root);
    ReplaceFile(*options_.fileSystem, path_, options_.password.empty() ? text : Seal(text));
}

void SaveFile::WarnUnusable(std::string_view key, const char* why) const {
    log::Warn("save {}: value under '{}' is unusable, using the default: {}", path_, key, why);
}

}  // namespace engine::storage
