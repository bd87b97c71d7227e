#pragma once
// A log file that never grows past a limit: when the next line would take it over, the file becomes
// "<path>.1" (replacing an older one) and a fresh file starts. At most about twice the limit is kept.
// Main-thread only (one writer).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace host {

class BoundedLog {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1u << 20;  // 1 MiB

    BoundedLog(std::filesystem::path path, std::uintmax_t limitBytes = kDefaultLimit);

    /// Appends one line (a newline is added) and flushes it.
    void Append(std::string_view line);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rotatedPath() const;

private:
    void Open();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace host
