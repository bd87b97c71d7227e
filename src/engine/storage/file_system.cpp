/*
 * Does file work through POSIX calls, turning their errors into IoError, and builds two larger
 * operations on top: replacing a file whole and moving one out of the way. Both work through the
 * FileSystem passed in, so they rely on its contract and not on the POSIX class. Both finish by
 * syncing the folder, since a rename changes the folder's entries and not the file's data.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine::storage {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw IoError(fmt::format("cannot {} {}: {}", what, path, std::strerror(error)));
}

class PosixFileSystem final : public FileSystem {
public:
    std::optional<std::string> Read(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) return std::nullopt;
            Fail("open", path, errno);
        }
        std::string out;
        char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // close may overwrite errno, so the reason for the failed read is kept first.
                const int error = errno;
                ::close(fd);
                Fail("read", path, error);
            }
            if (n == 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return out;
    }

    bool Exists(const std::string& path) override {
        struct stat st {};
        // lstat does not follow links, so a link whose target is gone still counts as existing,
        // and MoveAside will not rename over it.
        if (::lstat(path.c_str(), &st) == 0) return true;
        if (errno == ENOENT) return false;
        Fail("look at", path, errno);
    }

    int Create(const std::string& path) override {
        // Mode 0600 applies just when the file is created here; an existing file is emptied and
        // keeps its mode.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) Fail("create", path, errno);
        return fd;
    }

    void Write(int file, std::string_view data) override {
        while (!data.empty()) {
            const ssize_t n = ::write(file, data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) Fail("write", fmt::format("file {}", file), errno);
            // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round
            // offers the remaining 5904.
            data.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void Sync(int file) override {
        if (::fsync(file) != 0) Fail("sync", fmt::format("file {}", file), errno);
    }

    void Close(int file) override {
        // The descriptor is released even when close reports an error; never retry it.
        if (::close(file) != 0 && errno != EINTR) Fail("close", fmt::format("file {}", file), errno);
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from + " to " + to, errno);
    }

    void Remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0) Fail("remove", path, errno);
    }

    void SyncFolder(const std::string& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) Fail("open folder", folder, errno);
        const int rc = ::fsync(fd);
        const int error = errno;
        ::close(fd);
        if (rc != 0) Fail("sync folder", folder, error);
    }
};

std::string FolderOf(const std::string& path) {
    // A bare name has an empty parent, which open would refuse: "save.json" gives ".",
    // "data/save.json" gives "data".
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::shared_ptr<FileSystem> RealFileSystem() {
    return std::make_shared<PosixFileSystem>();
}

void ReplaceFile(FileSystem& fs, const std::string& path, std::string_view data) {
    const std::string temp = path + ".tmp";
    const int file = fs.Create(temp);
    try {
        try {
            fs.Write(file, data);
            fs.Sync(file);
        } catch (...) {
            try {
                fs.Close(file);
            } catch (const IoError&) {
                // Already failing; the first error is the one to report.
            }
            throw;
        }
        // Outside the inner try, because Close gives up the handle even when it throws and must
        // not be called twice. The data is already synced, so the rename cannot expose a
        // half-written file.
        fs.Close(file);
        fs.Rename(temp, path);
    } catch (...) {
        try {
            // A failed removal is just logged, so that the error rethrown below is the one that
            // stopped the replacement.
            fs.Remove(temp);
        } catch (const IoError& e) {
            log::Warn("{}", e.what());
        }
        throw;
    }
    // The new file is in place; without this the rename itself might not survive a power cut.
    fs.SyncFolder(FolderOf(path));
}

std::string MoveAside(FileSystem& fs, const std::string& path, std::string_view label, const json::DateTime& when) {
    using namespace std::chrono;
    // Whole seconds are split into day and time of day: 51907 s past midnight becomes 14:25:07,
    // written as 142507.
    const auto wall = floor<seconds>(when.local());
    const auto day = floor<days>(wall);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{wall - day};
    const std::string base =
        fmt::format("{}.{}-{:04}{:02}{:02}-{:02}{:02}{:02}", path, label, static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), tod.hours().count(),
                    tod.minutes().count(), tod.seconds().count());
    std::string target = base;
    // Rename would silently replace an existing target, so a free name is sought first. Each
    // suffix is added to base, giving base-2 and then base-3, not base-2-3.
    for (int n = 2; fs.Exists(target); ++n) target = fmt::format("{}-{}", base, n);
    fs.Rename(path, target);
    fs.SyncFolder(FolderOf(path));
    return target;
}

}  // namespace engine::storage
