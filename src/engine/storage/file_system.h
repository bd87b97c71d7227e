#pragma once
// The file operations saves need, behind an interface so that tests can make any one of them fail.
// Every operation throws IoError (naming the path and the system's reason) when it fails.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/date_time.h"

namespace engine::storage {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The whole file, or nullopt when nothing exists at path. Throws when it exists but cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    /// Creates path, or empties it, for writing; returns a handle for Write, Sync and Close.
    virtual int Create(const std::string& path) = 0;
    virtual void Write(int file, std::string_view data) = 0;
    /// Returns once the file's data is on the storage device.
    virtual void Sync(int file) = 0;
    /// Releases the handle, also when it throws.
    virtual void Close(int file) = 0;
    /// Replaces to atomically when it exists.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;
    /// Returns once the entries of folder (creations, renames) are on the storage device.
    virtual void SyncFolder(const std::string& folder) = 0;
};

/// The machine's own file system (POSIX calls). Holds no state; each call makes a fresh one.
std::shared_ptr<FileSystem> RealFileSystem();

/// Replaces the file at path with data so that a crash at any point leaves either the old or the new
/// file: writes path + ".tmp" in the same folder, syncs it, renames it over path, syncs the folder.
/// On failure the temporary file is removed (when possible) and IoError is thrown.
void ReplaceFile(FileSystem& fs, const std::string& path, std::string_view data);

/// Renames the file at path out of the way, to "<path>.<label>-YYYYMMDD-HHMMSS" in the local time of
/// when (with "-2", "-3", ... added if that name is taken), and returns the new path.
/// Throws IoError when the rename fails.
std::string MoveAside(FileSystem& fs, const std::string& path, std::string_view label = "damaged",
                      const json::DateTime& when = json::DateTime::Now());

}  // namespace engine::storage
