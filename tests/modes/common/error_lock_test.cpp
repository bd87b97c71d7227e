// The miss countdown's fill over the lock.
#include "modes/common/error_lock.h"

#include <gtest/gtest.h>

namespace modes {
namespace {

TEST(ErrorLock, FillRunsDownFromFullToEmptyOverTheLock) {
    EXPECT_FLOAT_EQ(ErrorFillAmount(0, 1.5f), 1);
    EXPECT_FLOAT_EQ(ErrorFillAmount(0.75f, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(ErrorFillAmount(2, 1.5f), 0);
}

}  // namespace
}  // namespace modes
