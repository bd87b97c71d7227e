#pragma once
// Local calendar time as the game sees it: a start moment plus the real time that has run since, so
// that a driver can set "now" and step it with the frames.
#include <chrono>
#include <string>

namespace engine {

struct LocalTime {
    std::chrono::sys_seconds utc{};  ///< the moment
    std::chrono::seconds offset{0};  ///< local offset from UTC at that moment

    /// The local wall-clock reading, as seconds since 1970-01-01T00:00 local.
    std::chrono::sys_seconds wall() const { return utc + offset; }
    /// "2030-01-31T09:00:00+08:00"
    std::string Iso() const;
};

class Calendar {
public:
    /// Real local time from the system clock and zone.
    static LocalTime SystemNow();
    /// Parses "2030-01-31T09:00:00" (taken as local time with the system's offset) or with an explicit offset.
    static bool Parse(const std::string& text, LocalTime& out);

    /// Fixes the reading at real time `atRealTime`; later readings run on from there.
    void Set(LocalTime at, double atRealTime) {
        start_ = at;
        start_real_ = atRealTime;
        fixed_ = true;
    }
    /// Moves the calendar by a number of seconds (a player changing the clock).
    void Jump(std::chrono::seconds by) { jump_ += by; }
    LocalTime Now(double realTime) const;

private:
    LocalTime start_{};
    double start_real_ = 0;
    bool fixed_ = false;
    std::chrono::seconds jump_{0};
};

}  // namespace engine
