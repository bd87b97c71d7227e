#pragma once
// A save file: typed values under string keys, kept in memory and written as one whole file.
//
// The file is JSON text of an object holding the entries, or, with a password, that text sealed with
// AES-256-GCM: a header (magic "FDSV", version, PBKDF2 rounds, salt, nonce) followed by the ciphertext
// and its tag, the header being authenticated too. The key is derived once per open file and kept, so
// that writing costs no more than encrypting and replacing the file.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/crypto/bytes.h"
#include "engine/json/convert.h"
#include "engine/storage/file_system.h"

namespace engine::storage {

/// Why a save could not be opened. The game moves a Damaged file aside and starts afresh, but must
/// not replace an Unreadable one (it may be whole, behind a permission or device fault).
enum class LoadFailure {
    Damaged,     ///< read, but not usable: bad magic or version, truncated, failed authentication, bad JSON
    Unreadable,  ///< could not be read at all
};

class SaveFileError : public IoError {
public:
    SaveFileError(LoadFailure failure, const std::string& message) : IoError(message), failure_(failure) {}
    LoadFailure failure() const { return failure_; }

private:
    LoadFailure failure_;
};

struct SaveFileOptions {
    /// Empty: the file is plain JSON. Otherwise the whole file is encrypted under a key from this
    /// password. A wrong password reads as Damaged: it cannot be told apart from tampering.
    std::string password;
    /// PBKDF2 rounds for a new file. A file written with more rounds is read with its own count and
    /// written back under a fresh key with this one. The game's password is its own product name, which
    /// everyone holding the game has, so the rounds only keep casual edits out; more would only be paid
    /// again at every start-up (200,000 rounds took most of it).
    int iterations = 10'000;
    /// Null means the machine's own.
    std::shared_ptr<FileSystem> fileSystem;
};

class SaveFile {
public:
    /// Opens and reads path; a missing file opens empty and is created by the first Write.
    /// Throws SaveFileError when the file exists but cannot be used.
    explicit SaveFile(std::string path, SaveFileOptions options = {});

    bool Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

    /// The value under key, or fallback when there is none or it cannot be read as a T (logged).
    template <class T>
    T Get(std::string_view key, T fallback = T{}) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) return fallback;
        try {
            return json::FromJson<T>(it->second);
        } catch (const ContentError& e) {
            WarnUnusable(key, e.what());
            return fallback;
        }
    }
    std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }

    /// Changes the value in memory only; Write() stores it.
    template <class T>
    void Set(std::string_view key, const T& value) {
        entries_.insert_or_assign(std::string(key), json::ToJson(value));
    }

    /// Returns whether the key was there (in memory; Write() stores the removal).
    bool Erase(std::string_view key);
    std::vector<std::string> Keys() const;

    /// Replaces the file with all entries, atomically and durably (see ReplaceFile). Throws IoError on
    /// failure, leaving the entries in memory as they were and the file old or new, never half-written.
    void Write();

    const std::string& path() const { return path_; }

private:
    void Load();
    /// A fresh salt and the key for options_.iterations rounds.
    void NewKey();
    std::string Seal(const std::string& text) const;
    std::string Open(const std::string& data);
    void WarnUnusable(std::string_view key, const char* why) const;

    std::string path_;
    SaveFileOptions options_;
    std::map<std::string, json::Value, std::less<>> entries_;
    crypto::Bytes salt_;
    crypto::Bytes key_;
    int iterations_ = 0;
};

}  // namespace engine::storage
