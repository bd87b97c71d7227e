/*
 * Fills a size-limited log far past its limit, checking its size after each append, and then that
 * the newest line comes last. A second log on the same path must respect the limit too.
 */
#include "host/bounded_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace host {
namespace {

std::string LastLine(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

TEST(BoundedLog, StaysWithinItsLimitAndKeepsTheNewestLines) {
    support::TempDir dir;
    constexpr std::uintmax_t kLimit = 1000;
    std::string last;
    {
        BoundedLog log(dir.path() / "reports.log", kLimit);
        // Lines run from 31 to 33 characters, over 16,000 in all against a limit of 1000, so the
        // log has to rotate many times.
        for (int i = 0; i < 500; ++i) {
            last = "{\"call\":[\"OnLevelFinish\",\"b" + std::to_string(i) + "\"]}";
            log.Append(last);
            ASSERT_LE(std::filesystem::file_size(log.path()), kLimit) << i;
        }
        EXPECT_LE(std::filesystem::file_size(log.rotatedPath()), kLimit);
        EXPECT_EQ(LastLine(log.path()), last);
    }
    // A new run goes on from the size the file has.
    BoundedLog again(dir.path() / "reports.log", kLimit);
    for (int i = 0; i < 40; ++i) again.Append(last);
    EXPECT_LE(std::filesystem::file_size(again.path()), kLimit);
}

}  // namespace
}  // namespace host
