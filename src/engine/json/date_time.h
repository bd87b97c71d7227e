#pragma once
// A moment with the local clock offset it was seen at, as saves record times ("2030-01-31T09:00:00+08:00").
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

/// 100-nanosecond ticks: the finest fraction of a second the text form keeps (7 digits).
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DateTime {
    std::chrono::sys_time<Ticks> utc{};
    /// Local wall time = utc + offset.
    std::chrono::minutes offset{0};

    /// The current time with this machine's current local offset.
    static DateTime Now();
    /// The instant with the local offset this machine's time zone has at that instant.
    static DateTime Local(std::chrono::sys_time<Ticks> utc);

    std::chrono::local_time<Ticks> local() const {
        return std::chrono::local_time<Ticks>(utc.time_since_epoch() + offset);
    }

    /// Same instant and same offset.
    bool operator==(const DateTime&) const = default;
};

/// "YYYY-MM-DDTHH:MM:SS[.fffffff]±HH:MM" in local wall time; the fraction only when non-zero, trailing
/// zeros trimmed.
std::string FormatIso8601(const DateTime& t);

/// Reads the form above; also accepts "Z" for a zero offset, no offset at all (taken as zero) and more
/// than 7 fraction digits (the rest is dropped). Throws ContentError on anything else.
DateTime ParseIso8601(std::string_view text);

}  // namespace engine::json
