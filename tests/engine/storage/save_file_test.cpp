/*
 * Checks that save files keep typed values across reopening, plain and encrypted, and that broken
 * files are reported with the right kind of failure. The write test passes in a file system that
 * fails at a chosen call, then reopens the file through the real one to see which version
 * survived. The last test covers moving a bad file aside under a new name. Reading and writing raw
 * bytes goes around SaveFile, so a test can inspect or spoil what is on disk.
 */
#include "engine/storage/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace engine::storage {
namespace {

using namespace std::chrono;

std::string ReadAll(const std::string& path) {
    // Throws if the file is not there, which fails the test instead of comparing with empty data.
    return RealFileSystem()->Read(path).value();
}

void WriteAll(const std::string& path, const std::string& data) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // data can be read back at once. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

SaveFileOptions WithPassword(std::string password) {
    SaveFileOptions o;
    o.password = std::move(password);
    o.iterations = 1000;  // fast for tests; the default is for real saves
    return o;
}

struct Level {
    std::string name;
    int stars = 0;
    // The order of the fields here is the order in the file, which a test compares as exact text.
    static void DescribeJson(json::Fields<Level>& f) { f("name", &Level::name)("stars", &Level::stars); }
};

// Runs once for each password, so both formats must pass the same checks.
class StorageSaveFileFormats : public testing::TestWithParam<std::string> {
protected:
    support::TempDir dir;
    // Built from dir, which has to be declared first because members are initialised in that
    // order.
    const std::string path = dir / "sys";
};

TEST_P(StorageSaveFileFormats, KeepsTypedValuesAcrossReopening) {
    {
        SaveFile save(path, WithPassword(GetParam()));
        EXPECT_FALSE(save.Has("coins"));
        EXPECT_EQ(save.Get("coins", 7), 7);
        save.Set("coins", 120);
        save.Set("name", std::string("小明"));
        save.Set("levels", std::vector<Level>{{"garden", 3}});
        save.Set("sys", std::map<std::string, std::string>{{"a", "b"}});
        save.Set("gone", true);
        EXPECT_TRUE(save.Erase("gone"));
        save.Write();
    }
    // A new object in a new scope, so everything it returns was read back from disk.
    SaveFile save(path, WithPassword(GetParam()));
    // Sorted by name, not in the order in which they were set.
    EXPECT_EQ(save.Keys(), (std::vector<std::string>{"coins", "levels", "name", "sys"}));
    EXPECT_EQ(save.Get("coins", 0), 120);
    EXPECT_EQ(save.Get("name", ""), "小明");
    EXPECT_EQ(save.Get<std::vector<Level>>("levels").at(0).stars, 3);
    EXPECT_EQ((save.Get<std::map<std::string, std::string>>("sys")), (std::map<std::string, std::string>{{"a", "b"}}));
    EXPECT_FALSE(save.Has("gone"));
    // A value that does not read as the asked type gives the fallback rather than failing the game.
    EXPECT_EQ(save.Get("name", 5), 5);
    if (GetParam().empty()) {
        // Fixes the whole text: sorted keys, no spaces, and non-ASCII characters written as they
        // are.
        EXPECT_EQ(ReadAll(path),
                  R"({"coins":120,"levels":[{"name":"garden","stars":3}],"name":"小明","sys":{"a":"b"}})");
    } else {
        EXPECT_EQ(ReadAll(path).find("garden"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageSaveFileFormats, testing::Values("", "secret"));

TEST(StorageEncryptedSave, EachWriteHasAFreshNonceUnderTheSameSalt) {
    support::TempDir dir;
    SaveFile save(dir / "sys", WithPassword("secret"));
    save.Set("a", 1);
    save.Write();
    const std::string first = ReadAll(dir / "sys");
    // Nothing was set in between, so a difference between the two files comes from the writing
    // itself.
    save.Write();
    const std::string second = ReadAll(dir / "sys");
    // Header: magic (4), version (1), rounds (4), salt (16), nonce (12).
    EXPECT_EQ(first.substr(0, 25), second.substr(0, 25));
    // The nonce starts after 4 + 1 + 4 + 16 = 25 bytes. Password, salt and rounds are unchanged
    // and so is the key, which is why this part has to differ with each write.
    EXPECT_NE(first.substr(25, 12), second.substr(25, 12));
    EXPECT_EQ(first.substr(0, 5), std::string("FDSV\x01"));
}

TEST(StorageEncryptedSave, AFileWithMoreRoundsIsReadAndWrittenBackWithFewer) {
    support::TempDir dir;
    // Reads the count from bytes 5 to 8, highest byte first: 3000 is stored as 00 00 0B B8, and 11
    // * 256 + 184 = 3000. Without the casts a byte such as B8 could be a negative char and spoil
    // the result.
    const auto rounds = [&] {
        const std::string data = ReadAll(dir / "sys");
        return (static_cast<unsigned char>(data[5]) << 24) | (static_cast<unsigned char>(data[6]) << 16) |
               (static_cast<unsigned char>(data[7]) << 8) | static_cast<unsigned char>(data[8]);
    };
    SaveFileOptions older = WithPassword("secret");
    older.iterations = 3000;
    {
        SaveFile save(dir / "sys", older);
        save.Set("a", 7);
        save.Write();
    }
    EXPECT_EQ(rounds(), 3000);
    {
        SaveFile save(dir / "sys", WithPassword("secret"));
        // Opened with options asking for 1000 rounds, yet the value is read: the count for reading
        // comes from the file, and the one in the options is used for writing.
        EXPECT_EQ(save.Get<int>("a"), 7);
        save.Write();
    }
    EXPECT_EQ(rounds(), 1000);
    EXPECT_EQ(SaveFile(dir / "sys", WithPassword("secret")).Get<int>("a"), 7);
}

TEST(StorageSaveFile, DamageIsToldApartFromUnreadable) {
    support::TempDir dir;
    const std::string good = dir / "good";
    {
        SaveFile save(good, WithPassword("secret"));
        save.Set("stars", 3);
        save.Write();
    }
    const std::string sealed = ReadAll(good);
    // Returns a copy of the good file with a single bit changed at the given place.
    const auto flipped = [&](std::size_t at) {
        std::string s = sealed;
        s[at] = static_cast<char>(s[at] ^ 0x20);
        return s;
    };
    struct Case {
        const char* what;
        std::string data;
        std::string password;
        LoadFailure expected;
    };
    // The offsets follow the 37-byte header: 0 is in the magic, 4 is the version, 12 is in the
    // salt and 40 lies just behind the nonce. Flipping byte 5 turns 1000 rounds into 536871912, to
    // be refused. The binary text needs its explicit length of 10 because it begins with a zero
    // byte. A wrong password is reported as damage too.
    const Case cases[] = {
        {"truncated JSON", R"({"a":)", "", LoadFailure::Damaged},
        {"not an object", "[1,2]", "", LoadFailure::Damaged},
        {"binary rubbish", std::string("\0\xff\x13garbage", 10), "", LoadFailure::Damaged},
        {"empty file", "", "", LoadFailure::Damaged},
        {"encrypted, no password", sealed, "", LoadFailure::Damaged},
        {"plain, with password", R"({"a":1})", "secret", LoadFailure::Damaged},
        {"bad magic", flipped(0), "secret", LoadFailure::Damaged},
        {"unknown version", flipped(4), "secret", LoadFailure::Damaged},
        {"huge round count", flipped(5), "secret", LoadFailure::Damaged},
        {"changed salt", flipped(12), "secret", LoadFailure::Damaged},
        {"changed ciphertext", flipped(40), "secret", LoadFailure::Damaged},
        {"changed tag", flipped(sealed.size() - 1), "secret", LoadFailure::Damaged},
        {"truncated", sealed.substr(0, sealed.size() - 1), "secret", LoadFailure::Damaged},
        {"header only", sealed.substr(0, 20), "secret", LoadFailure::Damaged},
        {"wrong password", sealed, "Secret", LoadFailure::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(dir / "sys", c.data);
        try {
            // Loading happens in the constructor, so this is where a bad file must throw.
            SaveFile save(dir / "sys", WithPassword(c.password));
            ADD_FAILURE() << "opened";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.failure(), c.expected) << e.what();
        }
    }
    // The cases wrote to "sys" only, so this shows that the file they were made from is itself
    // good.
    EXPECT_EQ(SaveFile(good, WithPassword("secret")).Get("stars", 0), 3);

    std::filesystem::create_directory(dir / "folder");
    try {
        SaveFile save(dir / "folder");
        ADD_FAILURE() << "opened a folder";
    } catch (const SaveFileError& e) {
        // The content could not be read at all here, which says nothing about whether it is
        // damaged.
        EXPECT_EQ(e.failure(), LoadFailure::Unreadable) << e.what();
    }
}

// Passes every call to the real file system, except that the write-side call numbered failAt throws;
// in crash mode every call after it throws too, as if the process had died there.
class FailingFileSystem final : public FileSystem {
public:
    // Calls are numbered from 0, and -1 makes none of them fail. Read and Exists are not counted,
    // so looking at files does not shift the numbering.
    FailingFileSystem(int failAt, bool crash) : failAt_(failAt), crash_(crash) {}

    // Holds the calls that were let through; one made to fail is not listed.
    std::vector<std::string> calls;

    std::optional<std::string> Read(const std::string& path) override { return real_->Read(path); }
    bool Exists(const std::string& path) override { return real_->Exists(path); }
    int Create(const std::string& path) override {
        Step("Create");
        return real_->Create(path);
    }
    void Write(int file, std::string_view data) override {
        Step("Write");
        real_->Write(file, data);
    }
    void Sync(int file) override {
        Step("Sync");
        real_->Sync(file);
    }
    void Close(int file) override {
        // Decided before the real close, so that a failing Close still takes its number like the
        // other calls.
        const bool failing = Failing();
        real_->Close(file);  // keep the descriptor from leaking either way
        if (failing) Throw("Close");
        calls.push_back("Close");
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step("Rename");
        real_->Rename(from, to);
    }
    void Remove(const std::string& path) override {
        Step("Remove");
        real_->Remove(path);
    }
    void SyncFolder(const std::string& folder) override {
        Step("SyncFolder");
        real_->SyncFolder(folder);
    }

    // No call is numbered -1, so from here on everything passes through, in crash mode too.
    void Heal() { failAt_ = -1, crashed_ = false; }

private:
    bool Failing() {
        const int n = count_++;
        if (crashed_ || n == failAt_) {
            // In crash mode this stays set and each later call fails. Otherwise it stays false and
            // the number has been used up, so calls that clean up after the failure go through.
            crashed_ = crash_;
            return true;
        }
        return false;
    }
    void Step(const char* name) {
        // Throws before the real call is made, so a failing Create leaves no file and a failing
        // Rename leaves the old one in place.
        if (Failing()) Throw(name);
        calls.push_back(name);
    }
    [[noreturn]] void Throw(const char* name) { throw IoError(std::string("injected failure in ") + name); }

    std::shared_ptr<FileSystem> real_ = RealFileSystem();
    int failAt_;
    bool crash_;
    bool crashed_ = false;
    int count_ = 0;
};

TEST(StorageSaveFile, WriteIsDurableAndSurvivesAFailureAtEveryStep) {
    // The data is synced and closed before the rename puts it in place, and the folder is synced
    // last so that the rename itself lasts. The failure loop uses this list as the numbering of
    // the calls.
    const std::vector<std::string> steps = {"Create", "Write", "Sync", "Close", "Rename", "SyncFolder"};
    {
        support::TempDir dir;
        auto fs = std::make_shared<FailingFileSystem>(-1, false);
        SaveFileOptions o;
        o.fileSystem = fs;
        SaveFile save(dir / "sys", o);
        save.Write();
        // No Remove in a successful write, and no write-side call on opening, which would shift
        // the numbers used below.
        EXPECT_EQ(fs->calls, steps);
    }
    for (const std::string password : {"", "secret"}) {
        for (const bool crash : {false, true}) {
            for (int failAt = 0; failAt < static_cast<int>(steps.size()); ++failAt) {
                SCOPED_TRACE(testing::Message() << "failing " << steps[failAt] << (crash ? ", then crashing" : "")
                                                << (password.empty() ? "" : ", encrypted"));
                support::TempDir dir;
                const std::string path = dir / "sys";
                {
                    // The old version is written through the real file system, so it uses up none
                    // of the counted calls.
                    SaveFile old(path, WithPassword(password));
                    old.Set("level", 1);
                    old.Write();
                }
                auto fs = std::make_shared<FailingFileSystem>(failAt, crash);
                SaveFileOptions o = WithPassword(password);
                o.fileSystem = fs;
                SaveFile save(path, o);
                save.Set("level", 2);
                EXPECT_THROW(save.Write(), IoError);
                // A failed write keeps the new value in memory, which is what lets the later retry
                // save it.
                EXPECT_EQ(save.Get("level", 0), 2);

                // Only a failed folder sync comes after the new file is in place.
                const int expected = steps[failAt] == "SyncFolder" ? 2 : 1;
                // Reopened through the real file system, as after a restart: the file must be
                // complete and hold either the old or the new level.
                EXPECT_EQ(SaveFile(path, WithPassword(password)).Get("level", 0), expected);
                // After a crash nothing can clean up, so a leftover temporary file is allowed
                // there.
                if (!crash) {
                    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
                }

                fs->Heal();
                // The same object tries again, and a temporary file left by the crash must neither
                // block this write nor remain after it.
                save.Write();
                EXPECT_EQ(SaveFile(path, WithPassword(password)).Get("level", 0), 2);
                EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
            }
        }
    }
}

TEST(StorageMoveAside, PicksAnUnusedTimeStampedName) {
    support::TempDir dir;
    const auto fs = RealFileSystem();
    // One hour past midnight UTC at an offset of 8 hours is 09:00 local time, hence 090000 in the
    // names.
    const json::DateTime when{sys_days{2030y / 12 / 31} + 1h, 8h};
    const std::string path = dir / "sys";
    std::vector<std::string> moved;
    for (const char* content : {"first", "second", "third"}) {
        WriteAll(path, content);
        // The same moment is passed each time, so the names clash and the second and third files
        // get -2 and -3 instead of replacing the first.
        moved.push_back(MoveAside(*fs, path, "damaged", when));
    }
    EXPECT_EQ(moved, (std::vector<std::string>{path + ".damaged-20301231-090000", path + ".damaged-20301231-090000-2",
                                               path + ".damaged-20301231-090000-3"}));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(moved[1]), "second");
    // The file has been moved away, so there is nothing left to move, and that is an error.
    EXPECT_THROW(MoveAside(*fs, path), IoError);
}

}  // namespace
}  // namespace engine::storage
