#pragma once
// An advisory exclusive lock on a file, to tell whether another copy of the game uses the same save.
#include <string>

namespace engine::storage {

/// Held from a successful TryLock until Release() or destruction. The lock belongs to this object's
/// open file: a second FileLock on the same path fails even in the same process. The lock file itself
/// is left in place (removing it would let two holders lock different files under one name).
class FileLock {
public:
    /// Creates path if needed and tries to lock it without waiting. The result is not held() when
    /// someone else holds the lock. Throws IoError when the file cannot be opened or locked otherwise.
    static FileLock TryLock(const std::string& path);

    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Release(); }

    bool held() const { return fd_ >= 0; }
    void Release();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine::storage
