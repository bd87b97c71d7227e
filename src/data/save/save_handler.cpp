/*
 * Keeps the system data as a table of separately encrypted texts inside one save file. Initialize
 * opens the file and must come before any read or write. systemDataDic holds the entries handed to
 * the file and sys_ mirrors their texts as the JSON object that gets written, while
 * changedSystemDataDic holds deferred changes. An immediate store writes the file at once; a
 * deferred one waits until ApplyChangesToDatabase raises needSave and the next update flushes it.
 */
#include "data/save/save_handler.h"

#include "data/rules/stats_manager.h"
#include "data/save/save_time.h"
#include "data/sound/effect_manager.h"
#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hash.h"
#include "engine/crypto/key_derivation.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/save_file.h"

namespace data {
namespace {

namespace json = engine::json;
namespace storage = engine::storage;
namespace crypto = engine::crypto;

constexpr const char* kNotLoaded = "未加载系统数据";
// The value key is PBKDF1 over SHA-1 with these rounds and no salt, stretched to 32 bytes.
constexpr int kValueKeyRounds = 100;

}  // namespace

SaveHandler::SaveHandler() = default;
SaveHandler::~SaveHandler() = default;

SaveHandler& SaveHandler::Of(engine::Runtime& runtime) {
    SaveHandler& s = runtime.Slot<SaveHandler>();
    s.runtime_ = &runtime;
    return s;
}

void SaveHandler::Initialize(SaveOptions options) {
    if (loaded()) throw engine::UsageError("SaveHandler: Initialize runs once");
    if (options.productName.empty()) throw engine::UsageError("SaveHandler: the product name is the save password");
    options_ = std::move(options);
    if (!options_.fileSystem) options_.fileSystem = storage::RealFileSystem();
    // Entries are encrypted and decrypted with this vector, so a save needs the same product name
    // and device model each time it is opened.
    init_vector_ = GetMd5Str(options_.productName + options_.deviceModel);
    Open();
    changedSystemDataDic.clear();

    engine::Runtime& rt = *runtime_;
    rt.scheduler()
        .EveryUpdate()
        .Where([this](const engine::FrameTime&) { return needSave; })
        .Subscribe(
            rt.lifetime(), [this] { Flush(); }, "save flush");

    StatsManager::Of(rt).Init();
    EffectManager::Of(rt).Init();
}

// The inner attempt returns nothing on success and the reason when the file is damaged. A damaged
// file is moved aside and a second attempt starts an empty save at the freed path; a file that
// merely cannot be read throws and stays where it is, so good progress is not replaced.
void SaveHandler::Open() {
    storage::SaveFileOptions fileOptions{.password = options_.productName, .fileSystem = options_.fileSystem};
    if (options_.fileKeyRounds > 0) fileOptions.iterations = options_.fileKeyRounds;

    auto tryOpen = [&]() -> std::optional<std::string> {
        try {
            file_ = std::make_unique<storage::SaveFile>(options_.path, fileOptions);
            systemDataDic.emplace();
            sys_ = {};
            // A file without the table is a new save, not a damaged one; the empty table set up
            // above stands.
            if (!file_->Has(SYS_DATA_FILE_NAME)) return std::nullopt;
            json::Value sys = file_->Get<json::Value>(SYS_DATA_FILE_NAME);
            for (const auto& [key, cipher] : json::FromJson<std::map<std::string, std::string>>(sys)) {
                // Only the encrypted text is kept here; Plain decrypts an entry when its value is
                // first asked for.
                systemDataDic->emplace(key, Entry{cipher, std::nullopt, {}});
            }
            sys_ = std::move(sys.AsObject());
            return std::nullopt;
        } catch (const storage::SaveFileError& e) {
            file_.reset();
            systemDataDic.reset();
            if (e.failure() == storage::LoadFailure::Unreadable) {
                throw SaveUnreadableError("无法读取存档 " + options_.path + "：" + e.what());
            }
            return std::string(e.what());
        } catch (const engine::ContentError& e) {
            // The file opened but its store is not a table of entry texts: as damaged as a bad seal.
            file_.reset();
            systemDataDic.reset();
            return std::string(e.what());
        }
    };

    const std::optional<std::string> damage = tryOpen();
    if (!damage) return;
    std::string aside;
    try {
        aside = storage::MoveAside(*options_.fileSystem, options_.path, "damaged", Now(*runtime_));
    } catch (const engine::IoError& e) {
        throw SaveUnreadableError("存档已损坏，且无法移开 " + options_.path + "：" + e.what());
    }
    engine::log::Warn("存档已损坏，已移至 {}，从空存档开始：{}", aside, *damage);
    // The path was just vacated, so damage reported here cannot be cured by moving the file again.
    if (tryOpen()) throw SaveUnreadableError("无法新建存档 " + options_.path);
}

void SaveHandler::RequireLoaded() const {
    if (!loaded()) throw engine::UsageError(kNotLoaded);
}

SaveHandler::Entry* SaveHandler::Find(std::string_view id) {
    RequireLoaded();
    // Pending changes come first, so a deferred value is read back before it reaches the file.
    if (auto it = changedSystemDataDic.find(id); it != changedSystemDataDic.end()) return &it->second;
    if (auto it = systemDataDic->find(id); it != systemDataDic->end()) return &it->second;
    return nullptr;
}

std::optional<std::string> SaveHandler::EntryText(std::string_view id) {
    if (Entry* entry = Find(id)) return entry->cipher;
    return std::nullopt;
}

const json::Value& SaveHandler::Plain(Entry& entry, std::string_view id) {
    // The entry's id is also its pass phrase, so a text decrypts only under the id it was stored
    // with. The parsed value is kept for later reads.
    if (!entry.plain) entry.plain = json::Parse(DecryptString(entry.cipher, id));
    return *entry.plain;
}

void SaveHandler::Store(std::string_view id, json::Value value, std::any typed, bool immediately) {
    RequireLoaded();
    // Braced initialisers run left to right, so the value is dumped and encrypted before it is
    // moved from.
    Entry entry{EncryptString(json::Dump(value), id), std::move(value), std::move(typed)};
    if (!immediately) {
        changedSystemDataDic.insert_or_assign(std::string(id), std::move(entry));
        return;
    }
    // An older deferred value must go: it would hide this one in Find and overwrite it at the next
    // flush.
    if (auto pending = changedSystemDataDic.find(id); pending != changedSystemDataDic.end())
        changedSystemDataDic.erase(pending);
    auto it = systemDataDic->find(id);
    // Key and vector are fixed for an id, so equal values give equal texts and an unchanged value
    // costs no write. After a failed write this shortcut is off, because the file may lack what
    // the table holds.
    if (it != systemDataDic->end() && it->second.cipher == entry.cipher && !file_behind_) return;
    Put(std::string(id), std::move(entry));
    WriteFile();
}

void SaveHandler::Put(const std::string& id, Entry entry) {
    if (json::Value* text = sys_.Find(id)) {
        *text = entry.cipher;
    } else {
        sys_.Set(id, entry.cipher);
    }
    // Comes last because it moves the entry whose text sys_ has just copied.
    systemDataDic->insert_or_assign(id, std::move(entry));
}

void SaveHandler::ApplyChangesToDatabase() {
    RequireLoaded();
    // Only raises a flag, so several calls within one frame lead to a single write.
    needSave = true;
}

void SaveHandler::Flush() {
    // Cleared before the write, so a failure is not retried every frame; file_behind_ remembers
    // that the file is out of date.
    needSave = false;
    if (!changedSystemDataDic.empty() || file_behind_) {
        // The changes join the main table before the write, so they stay readable and part of the
        // next attempt even if it fails.
        for (auto& [key, entry] : changedSystemDataDic) Put(key, std::move(entry));
        changedSystemDataDic.clear();
        try {
            WriteFile();
        } catch (const engine::IoError& e) {
            // No caller to hand this to: the frame goes on, and the next write retries the whole store.
            engine::log::Error("保存失败：{}", e.what());
            return;
        }
    }
    engine::log::Warn("保存完毕");
}

void SaveHandler::WriteFile() {
    // The whole table is handed over each time, which is why one later successful write makes up
    // for earlier failures.
    file_->Set(SYS_DATA_FILE_NAME, json::Value(sys_));
    try {
        file_->Write();
    } catch (...) {
        file_behind_ = true;
        throw;
    }
    file_behind_ = false;
}

// Derived once per pass phrase and then kept, since the derivation repeats its hash many times.
const crypto::Bytes& SaveHandler::KeyFor(std::string_view passPhrase) {
    auto it = keys_.find(passPhrase);
    if (it == keys_.end()) {
        it = keys_
                 .emplace(std::string(passPhrase),
                          crypto::DeriveBytesPbkdf1Sha1(passPhrase, {}, kValueKeyRounds, KEY_SIZE / 8))
                 .first;
    }
    return it->second;
}

std::string SaveHandler::EncryptString(std::string_view plainText, std::string_view passPhrase) {
    RequireLoaded();
    // Base64 turns the encrypted bytes into text that a JSON string can hold.
    return crypto::Base64Encode(crypto::AesCbcEncrypt(KeyFor(passPhrase), init_vector_, plainText));
}

std::string SaveHandler::DecryptString(std::string_view cipherText, std::string_view passPhrase) {
    RequireLoaded();
    return crypto::ToString(crypto::AesCbcDecrypt(KeyFor(passPhrase), init_vector_, crypto::Base64Decode(cipherText)));
}

std::string SaveHandler::GetMd5Str(std::string_view text) {
    const crypto::Bytes digest = crypto::Md5(text);
    // Takes the middle 8 of the digest's 16 bytes, bytes 4 to 11; in hex they make 16 characters,
    // the block length AES-CBC needs for its initial vector.
    return crypto::Hex(crypto::ByteView(std::span<const std::uint8_t>(digest.data() + 4, 8)));
}

}  // namespace data
