/*
 * Appends lines to a file while tracking its size in memory, and moves the file aside to
 * rotatedPath() before a line that would exceed the limit.
 */
#include "host/bounded_log.h"

#include "engine/core/log.h"

namespace host {

BoundedLog::BoundedLog(std::filesystem::path path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limit_(limitBytes) {
    Open();
}

std::filesystem::path BoundedLog::rotatedPath() const {
    auto p = path_;
    p += ".1";
    return p;
}

void BoundedLog::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) engine::log::Warn("cannot open the report log {}", path_.string());
    // Content left by an earlier run counts towards the limit; an unreadable size counts as 0.
    const auto size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
}

void BoundedLog::Append(std::string_view line) {
    const std::uintmax_t bytes = line.size() + 1;
    // With limit 100 and size 90, nine characters plus newline fit exactly; ten rotate first. An
    // empty file is not rotated.
    if (size_ > 0 && size_ + bytes > limit_) {
        out_.close();
        std::error_code ec;
        std::filesystem::rename(path_, rotatedPath(), ec);
        if (ec) std::filesystem::resize_file(path_, 0, ec);  // keep the bound even if the rename fails
        Open();
    }
    if (!out_) return;
    out_ << line << '\n';
    out_.flush();
    size_ += bytes;
}

}  // namespace host
