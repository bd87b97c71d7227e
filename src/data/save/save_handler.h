#pragma once
// The player's saved values. Every value lives as one entry of a text-to-text store under its save key:
// the value's JSON text, encrypted with AES-256-CBC under a key derived from the save key itself and an
// IV fixed for the device, written as Base64. The whole store sits in memory for the run and goes to one
// save file (under "sys"), itself sealed by the engine's save file with the product name as password.
//
// Writes are immediate (the whole store is written at once) or deferred (kept pending, visible to reads,
// until ApplyChangesToDatabase asks the next frame's flush to write them).
//
// One per runtime: SaveHandler::Of(runtime). Main thread only. Before Initialize every read, write and
// apply throws UsageError "未加载系统数据".
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/crypto/bytes.h"
#include "engine/json/convert.h"
#include "engine/storage/file_system.h"

namespace engine {
class Runtime;
namespace storage {
class SaveFile;
}
}  // namespace engine

namespace data {

struct SaveOptions {
    /// The save file; its folder must exist.
    std::string path;
    /// The application's product name: the save file's password and the first half of the IV text.
    std::string productName;
    /// The device model name: the second half of the IV text.
    std::string deviceModel;
    /// Key rounds for a new save file; 0 keeps the engine's default.
    int fileKeyRounds = 0;
    /// Null means the machine's own (tests pass one that fails on demand).
    std::shared_ptr<engine::storage::FileSystem> fileSystem;
};

/// The save file exists but could not be read (permissions, a device fault). It is left untouched: the
/// app shows this message and stops rather than start over a save that may be whole.
class SaveUnreadableError : public engine::IoError {
public:
    using engine::IoError::IoError;
};

class SaveHandler {
public:
    /// The key of the store inside the save file.
    static constexpr std::string_view SYS_DATA_FILE_NAME = "sys";
    /// Bits of each entry's value key.
    static constexpr int KEY_SIZE = 256;

    // ---- save keys; per-level, per-item and per-mode keys append their suffix directly
    static constexpr std::string_view SIGN_UP_LAST_TIME_TITLE = "___SULT";
    static constexpr std::string_view SIGN_UP_COUNT_TITLE = "___SUC";
    static constexpr std::string_view UNLOCK_LEVEL_COUNT_TITLE = "___ULC";
    static constexpr std::string_view LAST_TURNTABLE_COUNT_TITLE = "___LTC";
    static constexpr std::string_view LAST_TURNTABLE_HINT_TITLE = "___LTH";
    static constexpr std::string_view LUCKY_HAMMER_COLLECTION_TITLE = "___LHC";
    static constexpr std::string_view LUCKY_HAMMER_IS_COLLECTED_TITLE = "___LHIC";
    static constexpr std::string_view LUCKY_HAMMER_FIRST_PLAY_TITLE = "___LHIFP";
    static constexpr std::string_view PLAYER_EXP_TITLE = "___PE";
    static constexpr std::string_view PLAYER_STORED_EXP_TITLE = "___PSE";
    static constexpr std::string_view PLAYER_LEVEL_TITLE = "___PL";
    static constexpr std::string_view PLAYER_IS_LEVEL_ITEM_GET_TITLE = "___PILIG";
    static constexpr std::string_view TUTORIAL_FINISH_TITLE = "___TF";
    static constexpr std::string_view ITEM_COUNT_TITLE = "___IC";
    /// Alone: the best score; with "_" and a slot 1..9: a leaderboard row.
    static constexpr std::string_view TARGET_FINDING_HIGH_SCORE_TITLE = "___TFHS";
    static constexpr std::string_view TARGET_FINDING_RANK_UPDATE_TITLE = "___TFRU";
    static constexpr std::string_view FINDING_GAME_LEVEL_STATE_TITLE = "___FGLS";
    static constexpr std::string_view BSFINDING_GAME_LEVEL_STATE_TITLE = "___BGLS";
    static constexpr std::string_view PUZZLE_GAME_LEVEL_STATE_TITLE = "___PGLS";
    static constexpr std::string_view DIFFERENT_GAME_LEVEL_STATE_TITLE = "___DGLS";
    static constexpr std::string_view FINDING_GAME_FOUND_HAMMER_TITLE = "___FGFH";
    /// One underscore only.
    static constexpr std::string_view DIFFERENT_GAME_FOUND_HAMMER_TITLE = "_DGFH";
    static constexpr std::string_view PUZZLE_GAME_LEVEL_ITEM_HINT_TITLE = "___PGLIH";
    static constexpr std::string_view BG_SOUND_MUTE_TITLE = "___BGM";
    static constexpr std::string_view ES_SOUND_MUTE_TITLE = "___ESM";
    static constexpr std::string_view ES_SHAKE_MUTE_TITLE = "___SM";
    static constexpr std::string_view REVIEW_SHOWN_TITLE = "___RS";
    /// With "_" and the FindingType name.
    static constexpr std::string_view LEVEL_PLAYED_TOTAL_TITLE = "___LPT";
    static constexpr std::string_view LEVEL_UNLOCKED_TITLE = "___LU";
    static constexpr std::string_view LEVEL_STAR_TITLE = "___LS";
    static constexpr std::string_view LEVEL_HEIGHEST_STAR_TITLE = "___LHS";

    /// The runtime's store (not loaded until Initialize).
    static SaveHandler& Of(engine::Runtime& runtime);

    SaveHandler();
    ~SaveHandler();
    SaveHandler(const SaveHandler&) = delete;
    SaveHandler& operator=(const SaveHandler&) = delete;

    /// The start-up hook, run once: works out the IV, opens the save file and loads the store, subscribes
    /// the per-frame flush for the run, then starts the rules (StatsManager::Init) and the touch feedback
    /// (EffectManager::Init). A missing file or store starts empty. A damaged file (not ours, tampered,
    /// another password) is moved aside with a warning and play starts from an empty store. Throws
    /// SaveUnreadableError, replacing nothing, when the file exists but cannot be read or moved aside;
    /// UsageError when called twice or without a product name.
    void Initialize(SaveOptions options);
    bool loaded() const { return systemDataDic.has_value(); }

    /// The saved value of id: a pending deferred entry first, then the stored one, else defaultValue
    /// (which is not stored). Throws ContentError when the entry cannot be decoded, decrypted or read as a
    /// T (e.g. written on another device model); the entry is left as it is. Decrypted entries are kept
    /// parsed, and as the last value read or written, so polling a key costs a lookup and a copy.
    template <class T>
    T GetSystemData(std::string_view id, T defaultValue) {
        Entry* entry = Find(id);
        if (!entry) return defaultValue;
        if (const T* cached = std::any_cast<T>(&entry->typed)) return *cached;
        T value = engine::json::FromJson<T>(Plain(*entry, id));
        entry->typed = value;
        return value;
    }

    /// Stores value under id. Immediate: drops a pending entry of id, and writes the whole store unless it
    /// already holds exactly this entry text and the file has it too; a failed write throws IoError, the
    /// store in memory keeping the new value (and the next write goes to the file whatever it holds).
    /// Deferred: keeps the entry pending; nothing is written.
    template <class T>
    void SetSystemData(std::string_view id, const T& value, bool saveImmediately = false) {
        Store(id, engine::json::ToJson(value), value, saveImmediately);
    }

    /// The entry text kept under id (pending first, then stored), as written in the store; none when
    /// absent. For drivers that show what the store holds.
    std::optional<std::string> EntryText(std::string_view id);

    /// Asks the next frame's flush to write the pending entries.
    void ApplyChangesToDatabase();

    /// The entry text of plainText under the key derived from passPhrase (callers pass the save key).
    std::string EncryptString(std::string_view plainText, std::string_view passPhrase);
    /// The plain text of an entry; throws ContentError when it is not Base64, or does not decrypt.
    std::string DecryptString(std::string_view cipherText, std::string_view passPhrase);
    /// Upper-case hexadecimal of bytes 4 to 11 of the MD5 of text: 16 characters.
    static std::string GetMd5Str(std::string_view text);

    /// The IV text (16 characters), empty before Initialize.
    const std::string& initVector() const { return init_vector_; }
    /// Entries waiting for a flush.
    std::size_t pendingCount() const { return changedSystemDataDic.size(); }

private:
    struct Entry {
        std::string cipher;
        /// The entry's decrypted value, once read or written.
        std::optional<engine::json::Value> plain;
        /// The value as last read or written, for the type it was read as.
        std::any typed;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void RequireLoaded() const;
    /// The pending or stored entry of id, or null.
    Entry* Find(std::string_view id);
    const engine::json::Value& Plain(Entry& entry, std::string_view id);
    void Store(std::string_view id, engine::json::Value value, std::any typed, bool immediately);
    void Flush();
    void Put(const std::string& id, Entry entry);
    void WriteFile();
    const engine::crypto::Bytes& KeyFor(std::string_view passPhrase);
    void Open();

    engine::Runtime* runtime_ = nullptr;
    SaveOptions options_;
    std::string init_vector_;
    std::unique_ptr<engine::storage::SaveFile> file_;
    std::optional<Entries> systemDataDic;
    /// The stored entries' texts as the file's store object, kept in step with systemDataDic so that a write
    /// does not rebuild it.
    engine::json::Object sys_;
    Entries changedSystemDataDic;
    std::map<std::string, engine::crypto::Bytes, std::less<>> keys_;
    bool needSave = false;
    /// A write failed: the file lacks entries the store holds, so no write may be skipped as unchanged.
    bool file_behind_ = false;
};

}  // namespace data
