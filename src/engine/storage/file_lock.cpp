/*
 * Takes an exclusive flock without waiting and keeps it for as long as the descriptor is open.
 * Moves hand the descriptor on and leave -1 behind, so one object at a time is responsible for
 * closing it.
 */
#include "engine/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/error.h"

namespace engine::storage {

FileLock FileLock::TryLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw IoError("cannot open lock file " + path + ": " + std::strerror(errno));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return FileLock(fd);
    // close may overwrite errno, so the reason flock failed is kept first.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return FileLock();
    throw IoError("cannot lock " + path + ": " + std::strerror(error));
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this check, moving a lock onto itself would release it.
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileLock::Release() {
    // Closing the only descriptor of the open file drops the lock.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace engine::storage
