/*
 * Checks that a file lock has one holder at a time, even inside one process, and that a move or a
 * release passes it on.
 */
#include "engine/storage/file_lock.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "support/temp_dir.h"

namespace engine::storage {
namespace {

TEST(StorageFileLock, OnlyOneHolderAtATime) {
    support::TempDir dir;
    const std::string path = dir / "sys.lock";
    FileLock first = FileLock::TryLock(path);
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(FileLock::TryLock(path).held());

    FileLock moved = std::move(first);
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(FileLock::TryLock(path).held());

    moved.Release();
    FileLock again = FileLock::TryLock(path);
    EXPECT_TRUE(again.held());
    EXPECT_FALSE(FileLock::TryLock(path).held());
    EXPECT_TRUE(FileLock::TryLock(dir / "other.lock").held());
    // A lock that is taken gives an object holding nothing, whereas a missing folder is an error
    // and throws.
    EXPECT_THROW(FileLock::TryLock(dir / "missing/sys.lock"), IoError);
}

}  // namespace
}  // namespace engine::storage
