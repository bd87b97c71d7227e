#include "data/save/save_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "data/rules/saved_records.h"
#include "data/support/saved_run.h"
#include "engine/json/date_time.h"
#include "engine/storage/save_file.h"

namespace data {
namespace {

using testing::SavedRun;
using Sys = std::map<std::string, std::string>;

// What the file itself holds under "sys", read past the handler.
Sys FileEntries(const std::string& path) {
    engine::storage::SaveFile file(path, {.password = testing::kProduct});
    return file.Get<Sys>("sys", Sys{});
}

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::vector<std::string> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with("save.dat.damaged-")) out.push_back(e.path().string());
    return out;
}

engine::json::DateTime At2030() {
    return engine::json::ParseIso8601("2030-01-31T09:00:00+08:00");
}

class SaveHandlerTest : public ::testing::Test {
protected:
    SavedRun run;
};

// The expected entries were worked out outside the game: the key by PBKDF1-SHA1 (100 rounds, stretched
// to 32 bytes) of the save key, the IV from MD5("拾趣寻物Pixel 7"), then
// `printf '<json>' | openssl enc -aes-256-cbc -K <key> -iv <iv> -base64`.
TEST_F(SaveHandlerTest, EntriesMatchTheValueFormatToTheByte) {
    EXPECT_EQ(SaveHandler::GetMd5Str("拾趣寻物Pixel 7"), "A7D16FF292B68C53");
    run.Restart();
    SaveHandler& save = run.save();
    EXPECT_EQ(save.initVector(), "A7D16FF292B68C53");

    struct Case {
        std::string key;
        std::string json;
        std::function<void()> write;
        std::string entry;
    };
    const std::vector<Case> cases = {
        {"___BGM", "true", [&] { save.SetSystemData("___BGM", true, true); }, "7MmUE8biE58UszvbdCs42g=="},
        // Same value, another key: another entry.
        {"___ESM", "true", [&] { save.SetSystemData("___ESM", true, true); }, "RIqTTVx27l/U+EHIcOPh/A=="},
        {"___ICKey", "7", [&] { save.SetSystemData("___ICKey", 7, true); }, "85n4zwa8arBG8tWXZ6zaqQ=="},
        {"___LPT_NormalItem", "90.5", [&] { save.SetSystemData("___LPT_NormalItem", 90.5f, true); },
         "I3giZnK+Invekrv2rnLP8g=="},
        {"___SULT", R"("2030-01-31T09:00:00+08:00")", [&] { save.SetSystemData("___SULT", At2030(), true); },
         "KbKYJKXEb9+ZHM5AiIqPcdAFy7tvWxPi7ZDAoljzFA4="},
        {"___FGLSkitchen", R"([{"itemName":"apple","isFoundStatus":true},{"itemName":"cup","isFoundStatus":false}])",
         [&] {
             save.SetSystemData("___FGLSkitchen", std::vector<FGStatus>{{"apple", true}, {"cup", false}}, true);
         },
         "XmgpyybgeR9Wo6AiGx8GN+qSRfwmnNEgMRVOJxgIXBKDoSHttGJPrbpcYfVvm0YcdQUmC+F9kgIreN3+"
         "bPfpUPEyN2cwZELDZT99816ai7eiblYqWCeGDuKQTgMhZWTH"},
        {"___TFHS_3", R"({"npcName":"小明","npcScore":120})",
         [&] {
             save.SetSystemData("___TFHS_3", NpcInfo{"小明", 120}, true);
         },
         "hGr85EykEGtx3G0aSDl8sH2zh5xEqg03rJsCw6lUR3EAs1F1dQkw/Dzzpgoc4f1b"},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(FileEntries(run.path())[c.key], c.entry) << c.key;
        EXPECT_EQ(save.EncryptString(c.json, c.key), c.entry) << c.key;
        EXPECT_EQ(save.DecryptString(c.entry, c.key), c.json) << c.key;
    }

    // The next run reads every value back.
    run.Restart();
    EXPECT_TRUE(run.save().GetSystemData("___BGM", false));
    EXPECT_EQ(run.save().GetSystemData("___ICKey", 0), 7);
    EXPECT_FLOAT_EQ(run.save().GetSystemData("___LPT_NormalItem", 0.f), 90.5f);
    EXPECT_EQ(run.save().GetSystemData("___SULT", engine::json::DateTime{}), At2030());
    EXPECT_EQ(run.save().GetSystemData("___TFHS_3", NpcInfo{}), (NpcInfo{"小明", 120}));
}

TEST_F(SaveHandlerTest, ImmediateAndDeferredWritesReachTheFileWhenTheyShould) {
    run.Restart();
    SaveHandler& save = run.save();
    auto writes = [&] { return run.fs->replaces; };

    // A missing key gives the caller's default each time and stores nothing.
    EXPECT_EQ(save.GetSystemData("___PE", 5), 5);
    EXPECT_EQ(save.GetSystemData("___PE", 9), 9);
    EXPECT_FALSE(std::filesystem::exists(run.path()));

    save.SetSystemData("___PE", 1, true);
    EXPECT_EQ(writes(), 1);

    // A pending value is what reads see, but stays out of the file until an apply and a frame.
    save.SetSystemData("___PE", 2);
    EXPECT_EQ(save.GetSystemData("___PE", 0), 2);
    run.Step(3);
    EXPECT_EQ(writes(), 1);
    save.ApplyChangesToDatabase();
    EXPECT_EQ(writes(), 1);
    run.Step();
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(save.pendingCount(), 0u);

    // A flush with nothing pending writes nothing.
    save.ApplyChangesToDatabase();
    run.Step();
    EXPECT_EQ(writes(), 2);

    // An immediate write of the stored value writes nothing, yet drops the pending one.
    save.SetSystemData("___PE", 3);
    save.SetSystemData("___PE", 2, true);
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(save.pendingCount(), 0u);
    EXPECT_EQ(save.GetSystemData("___PE", 0), 2);

    // Pending entries that no apply follows are lost with the run.
    save.SetSystemData("___PL", 4);
    run.Restart();
    EXPECT_EQ(run.save().GetSystemData("___PE", 0), 2);
    EXPECT_EQ(run.save().GetSystemData("___PL", 0), 0);
}

TEST_F(SaveHandlerTest, UseBeforeLoadingIsRefused) {
    run.Fresh();
    SaveHandler& save = run.save();
    const std::vector<std::function<void()>> uses = {
        [&] { save.GetSystemData("___PE", 0); },
        [&] { save.SetSystemData("___PE", 1, true); },
        [&] { save.SetSystemData("___PE", 1); },
        [&] { save.ApplyChangesToDatabase(); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const engine::UsageError& e) {
            EXPECT_STREQ(e.what(), "未加载系统数据");
        }
    }
}

TEST_F(SaveHandlerTest, DamagedSaveIsMovedAsideAndPlayStartsAfresh) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> damage;
    };
    const std::vector<Case> cases = {
        {"not a save at all", [](const std::string& p) { WriteBytes(p, "garbage, not a sealed save"); }},
        {"sealed under another password",
         [](const std::string& p) {
             engine::storage::SaveFile other(p, {.password = "another game", .iterations = testing::kTestFileRounds});
             other.Set("sys", Sys{{"___PE", "x"}});
             other.Write();
         }},
        {"a store that is not a table of entries",
         [](const std::string& p) {
             engine::storage::SaveFile odd(p, {.password = testing::kProduct, .iterations = testing::kTestFileRounds});
             odd.Set("sys", 5);
             odd.Write();
         }},
    };
    for (const Case& c : cases) {
        SavedRun fresh;
        c.damage(fresh.path());
        const std::string before = ReadBytes(fresh.path());
        fresh.Restart();

        EXPECT_EQ(fresh.save().GetSystemData("___PE", 7), 7) << c.what;
        const auto aside = AsideFiles(fresh.dir.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(ReadBytes(aside[0]), before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(fresh.path())) << c.what;

        // The first write makes a new file that the next run reads.
        fresh.save().SetSystemData("___PE", 3, true);
        fresh.Restart();
        EXPECT_EQ(fresh.save().GetSystemData("___PE", 0), 3) << c.what;
        EXPECT_EQ(AsideFiles(fresh.dir.path()).size(), 1u) << c.what;
    }
}

TEST_F(SaveHandlerTest, SaveThatCannotBeReadIsNeverReplaced) {
    struct Case {
        const char* what;
        bool damaged;  // the file is damaged, so it would be moved aside ...
        bool failReads, failRenames;
    };
    const std::vector<Case> cases = {
        {"unreadable file", false, true, false},
        {"damaged file that cannot be moved aside", true, false, true},
    };
    for (const Case& c : cases) {
        SavedRun fresh;
        if (c.damaged) {
            WriteBytes(fresh.path(), "garbage");
        } else {
            fresh.Restart();
            fresh.save().SetSystemData("___PE", 3, true);
        }
        const std::string before = ReadBytes(fresh.path());
        fresh.fs->failReads = c.failReads;
        fresh.fs->failRenames = c.failRenames;
        fresh.Fresh();
        EXPECT_THROW(fresh.save().Initialize(fresh.Options()), SaveUnreadableError) << c.what;
        EXPECT_FALSE(fresh.save().loaded()) << c.what;
        EXPECT_EQ(ReadBytes(fresh.path()), before) << c.what;
        EXPECT_TRUE(AsideFiles(fresh.dir.path()).empty()) << c.what;
    }
}

TEST_F(SaveHandlerTest, WriteAfterAFailedWriteIsNotSkipped) {
    run.Restart();
    SaveHandler& save = run.save();
    save.SetSystemData("___PE", 1, true);

    // Immediate: the error reaches the caller; memory keeps the new value.
    run.fs->failWrites = true;
    EXPECT_THROW(save.SetSystemData("___PE", 2, true), engine::IoError);
    EXPECT_EQ(save.GetSystemData("___PE", 0), 2);
    run.fs->failWrites = false;
    const int before = run.fs->replaces;
    save.SetSystemData("___PE", 2, true);  // the same text as in memory, but not as in the file
    EXPECT_EQ(run.fs->replaces, before + 1);
    save.SetSystemData("___PE", 2, true);  // now truly unchanged
    EXPECT_EQ(run.fs->replaces, before + 1);

    // Deferred: the flush logs the failure (the frame goes on); the next flush writes, pending or not.
    run.fs->failWrites = true;
    save.SetSystemData("___PL", 5);
    save.ApplyChangesToDatabase();
    engine::log::TakeErrors();
    run.Step();
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
    run.fs->failWrites = false;
    save.ApplyChangesToDatabase();
    run.Step();
    EXPECT_EQ(run.fs->replaces, before + 2);

    run.Restart();
    EXPECT_EQ(run.save().GetSystemData("___PE", 0), 2);
    EXPECT_EQ(run.save().GetSystemData("___PL", 0), 5);
}

TEST_F(SaveHandlerTest, EntryThatDoesNotDecryptFailsTheReadAndIsKept) {
    run.Restart();
    run.save().SetSystemData("___PL", 4, true);
    run.save().SetSystemData("___SUC", std::string("text"), true);

    // The IV belongs to the device model: another model cannot read the entry.
    run.Restart("Another Phone");
    EXPECT_THROW(run.save().GetSystemData("___PL", 0), engine::ContentError);
    // An entry of the wrong kind fails the read the same way.
    run.Restart();
    EXPECT_THROW(run.save().GetSystemData("___SUC", 0), engine::ContentError);
    EXPECT_EQ(run.save().GetSystemData("___PL", 0), 4);
}

}  // namespace
}  // namespace data
