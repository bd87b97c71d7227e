/*
 * Compares two clock readings by their local wall time, in calendar days or in fractional hours;
 * the offer rules are thresholds on those differences and keep no state.
 */
#include "data/rules/clock_rules.h"

namespace data {

using namespace std::chrono;

long long CalendarDaysBetween(const DateTime& from, const DateTime& to) {
    // Both sides are cut to midnight first, so 23:59 to 00:01 the next day is 1, while 00:01 to
    // 23:59 of one day is 0.
    return (floor<days>(to.local()) - floor<days>(from.local())).count();
}

double HoursBetween(const DateTime& from, const DateTime& to) {
    return duration<double, std::ratio<3600>>(to.local() - from.local()).count();
}

bool SignUpOpen(int signUpsTaken, const DateTime& lastSignUp, const DateTime& now) {
    return signUpsTaken < kMaxSignUpCount && CalendarDaysBetween(lastSignUp, now) >= 1;
}

bool FreeUnlockOpen(const DateTime& lastUnlock, const DateTime& now, double hours) {
    return HoursBetween(lastUnlock, now) >= hours;
}

bool FreeSpinOpen(const DateTime& lastSpin, const DateTime& now) {
    const auto wall = now.local();
    const auto hour = floor<hours>(wall - floor<days>(wall)).count();
    return hour >= kTurntableOpenHour && CalendarDaysBetween(lastSpin, now) > 0;
}

bool SpinHintDue(const DateTime& lastHint, const DateTime& now) {
    return HoursBetween(lastHint, now) >= kTurntableHintHours;
}

bool RankUpdateDue(const DateTime& lastUpdate, const DateTime& now) {
    return now.local() > lastUpdate.local();
}

}  // namespace data
