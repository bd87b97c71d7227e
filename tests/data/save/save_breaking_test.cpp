// The save under duress: every file operation of a write failing in turn, and the game killed again and
// again while it writes. The next start must always find the old save or the new one, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "data/save/save_handler.h"
#include "data/support/saved_run.h"

namespace data {
namespace {

using testing::SavedRun;

// Passes every call to the machine's file system, except that the write-side call numbered failAt
// throws; in crash mode every write-side call after it fails too, as if the device had gone away.
class StepFailingFileSystem final : public engine::storage::FileSystem {
public:
    int failAt = -1;
    bool crash = false;
    int steps = 0;  ///< write-side calls so far

    std::optional<std::string> Read(const std::string& path) override { return real_->Read(path); }
    bool Exists(const std::string& path) override { return real_->Exists(path); }
    int Create(const std::string& path) override { return Step(), real_->Create(path); }
    void Write(int file, std::string_view data) override { Step(), real_->Write(file, data); }
    void Sync(int file) override { Step(), real_->Sync(file); }
    void Close(int file) override {
        real_->Close(file);
        Step();
    }
    void Rename(const std::string& from, const std::string& to) override { Step(), real_->Rename(from, to); }
    void Remove(const std::string& path) override { Step(), real_->Remove(path); }
    void SyncFolder(const std::string& folder) override { Step(), real_->SyncFolder(folder); }

private:
    void Step() {
        const int n = steps++;
        if (n == failAt || (crash && failAt >= 0 && n > failAt)) throw engine::IoError("injected failure");
    }
    std::shared_ptr<engine::storage::FileSystem> real_ = engine::storage::RealFileSystem();
};

int DamagedAside(const std::filesystem::path& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
    return n;
}

SaveOptions OptionsOver(const SavedRun& run, std::shared_ptr<engine::storage::FileSystem> fs) {
    SaveOptions o = run.Options();
    o.fileSystem = std::move(fs);
    return o;
}

TEST(SaveBreaking, EachFailedFileOperationLeavesTheOldOrTheNewSave) {
    // Immediate writes fail in the caller; deferred ones in the next frame's flush, which logs and goes on.
    for (const bool deferred : {false, true}) {
        for (const bool crash : {false, true}) {
            bool reachedTheEnd = false;
            for (int failAt = 0; !reachedTheEnd; ++failAt) {
                SCOPED_TRACE(::testing::Message() << "failing write step " << failAt << (crash ? ", then all" : "")
                                                  << (deferred ? ", deferred" : ", immediate"));
                ASSERT_LT(failAt, 50) << "a write takes a handful of steps";
                SavedRun run;
                run.Restart();
                run.save().SetSystemData("___PE", 1, true);
                run.save().SetSystemData("___PL", 7, true);

                auto fs = std::make_shared<StepFailingFileSystem>();
                run.Fresh();
                run.save().Initialize(OptionsOver(run, fs));
                fs->steps = 0;
                fs->failAt = failAt;
                fs->crash = crash;
                engine::log::TakeErrors();
                bool failed = false;
                if (deferred) {
                    run.save().SetSystemData("___PE", 2);
                    run.save().ApplyChangesToDatabase();
                    run.Step();
                    failed = !engine::log::TakeErrors().empty();
                } else {
                    try {
                        run.save().SetSystemData("___PE", 2, true);
                    } catch (const engine::IoError&) {
                        failed = true;
                    }
                }
                reachedTheEnd = fs->steps <= failAt;
                EXPECT_EQ(failed, !reachedTheEnd) << "a failure is reported, and only a failure";
                EXPECT_EQ(run.save().GetSystemData("___PE", 0), 2) << "memory keeps the new value";

                run.Restart();
                const int found = run.save().GetSystemData("___PE", 0);
                EXPECT_TRUE(found == 1 || found == 2) << found;
                if (reachedTheEnd) {
                    EXPECT_EQ(found, 2);
                }
                EXPECT_EQ(run.save().GetSystemData("___PL", 0), 7) << "the rest of the save is whole";
                EXPECT_EQ(DamagedAside(run.dir.path()), 0);
            }
        }
    }
}

// Writes 1, 2, 3 ... into the save, one immediate write each, and tells the parent each value once its
// write has returned. Never returns.
[[noreturn]] void WriteUntilKilled(SavedRun& run, int writeEnd) {
    run.Restart();
    int value = run.save().GetSystemData("___PE", 0);
    for (;;) {
        run.save().SetSystemData("___PE", ++value, true);
        const std::string line = std::to_string(value) + "\n";
        if (::write(writeEnd, line.data(), line.size()) < 0) _exit(1);
    }
}

// The last whole number the child reported as written, reading what is left in the pipe.
int LastReported(int readEnd, int last) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    const auto end = text.rfind('\n');
    if (end == std::string::npos) return last;
    const auto begin = text.rfind('\n', end - 1);
    return std::stoi(text.substr(begin == std::string::npos ? 0 : begin + 1, end));
}

TEST(SaveBreaking, KilledWhileWritingTheNextStartFindsTheOldOrTheNewSave) {
    constexpr int kKills = 60;
    SavedRun run;
    std::mt19937 random(20300131);
    int reported = 0, newer = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        run.rt.reset();  // no runtime (nor its workers) across the fork
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteUntilKilled(run, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Past the child's start (its first write lands within some milliseconds), at a random moment.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(5000, 60000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        reported = LastReported(pipeEnds[0], reported);
        ::close(pipeEnds[0]);

        run.Restart();
        const int found = run.save().GetSystemData("___PE", 0);
        // Every write reported has reached the file; the one under way when the child died may have too.
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "kill " << kill << ": reported " << reported << ", found " << found;
        if (found == reported + 1) ++newer;
        reported = found;
        ASSERT_EQ(DamagedAside(run.dir.path()), 0) << "kill " << kill;
    }
    EXPECT_GT(reported, kKills / 2) << "the children got to write";
    std::printf("%d kills; %d found the write under way in place\n", kKills, newer);
}

}  // namespace
}  // namespace data
