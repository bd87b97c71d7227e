/*
 * Converts between a UTC moment with its local offset and ISO 8601 text, and works out the
 * calendar's current reading. Now starts from the moment given to Set plus the real time since, or
 * from the system clock when nothing was set, and adds the jump last in both cases. Offsets count
 * seconds east of UTC, so wall time is utc plus offset and Parse subtracts the offset to get back.
 */
#include "engine/core/calendar.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

namespace engine {

std::string LocalTime::Iso() const {
    // floor rounds down even before 1970, so the remainder is a time of day from midnight on,
    // never negative.
    auto days = std::chrono::floor<std::chrono::days>(wall());
    std::chrono::year_month_day ymd{days};
    std::chrono::hh_mm_ss hms{wall() - days};
    long off = static_cast<long>(offset.count());
    char sign = off < 0 ? '-' : '+';
    // With the sign taken off, division and remainder work on a positive number: -12600 gives 3
    // and 30, printed as -03:30.
    off = off < 0 ? -off : off;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count(), sign, off / 3600, (off % 3600) / 60);
}

namespace {
std::chrono::seconds OffsetAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}
}  // namespace

LocalTime Calendar::SystemNow() {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return {now, OffsetAt(std::chrono::system_clock::to_time_t(now))};
}

bool Calendar::Parse(const std::string& text, LocalTime& out) {
    int y, mo, d, h, mi, s;
    char rest[16] = {};
    // Whatever follows the seconds lands in rest, at most 15 characters plus the terminator; with
    // nothing there n is 6 and rest stays empty.
    int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%15s", &y, &mo, &d, &h, &mi, &s, rest);
    if (n < 6) return false;
    std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                    std::chrono::day(static_cast<unsigned>(d))};
    // A second of 60 is let through and rolls over: 23:59:60 becomes 00:00:00 of the next day.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return false;
    auto wall = std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s);
    std::string tail = rest;
    std::chrono::seconds offset;
    if (tail.empty()) {
        // Local wall time: find the offset that applies (twice, to settle near a change of offset).
        offset = OffsetAt(static_cast<std::time_t>(wall.time_since_epoch().count()));
        // The first lookup treats the wall time as if it were UTC; this one uses the moment that
        // follows from it. At +08:00, 09:00 is looked up first as 09:00 UTC, then as 01:00 UTC.
        offset = OffsetAt(static_cast<std::time_t>((wall - offset).time_since_epoch().count()));
    } else if (tail == "Z") {
        offset = std::chrono::seconds(0);
    } else {
        int oh = 0, om = 0;
        if (std::sscanf(tail.c_str() + 1, "%d:%d", &oh, &om) < 1 || (tail[0] != '+' && tail[0] != '-')) return false;
        // "-05:30" gives (5 * 3600 + 30 * 60) * -1 = -19800; without minutes om stays 0.
        offset = std::chrono::seconds((oh * 3600 + om * 60) * (tail[0] == '-' ? -1 : 1));
    }
    out = {wall - offset, offset};
    return true;
}

LocalTime Calendar::Now(double realTime) const {
    LocalTime t = fixed_ ? start_ : SystemNow();
    // The cast drops the fraction, so the reading moves in whole seconds: 2.9 seconds after Set it
    // has advanced by 2.
    if (fixed_) t.utc += std::chrono::seconds(static_cast<long long>(realTime - start_real_));
    t.utc += jump_;
    return t;
}

}  // namespace engine
