#pragma once
// The waiting rules of sign-in, free unlock, turntable and leaderboard, as plain functions of the
// device's local time. Differences are taken between local wall-clock readings, so a clock set back
// gives negative differences and keeps every offer closed until it passes the saved time again.
#include "engine/json/date_time.h"

namespace data {

using engine::json::DateTime;

/// Daily sign-ins there are.
inline constexpr int kMaxSignUpCount = 7;
/// Hours between free level unlocks.
inline constexpr double kFreeUnlockHours = 12;
/// The free turntable spin opens at this hour of a new day.
inline constexpr int kTurntableOpenHour = 4;
/// Hours between reminders of the turntable.
inline constexpr double kTurntableHintHours = 2;

/// Whole calendar days from the date of `from` to the date of `to` (times of day ignored).
long long CalendarDaysBetween(const DateTime& from, const DateTime& to);
/// Hours from `from` to `to`, with fractions.
double HoursBetween(const DateTime& from, const DateTime& to);

/// A sign-in is open while fewer than seven were taken and the date moved on since the last one.
bool SignUpOpen(int signUpsTaken, const DateTime& lastSignUp, const DateTime& now);
/// The free unlock is open when `hours` have passed since the last one.
bool FreeUnlockOpen(const DateTime& lastUnlock, const DateTime& now, double hours = kFreeUnlockHours);
/// The free spin opens at 04:00 of any later date than the last spin's.
bool FreeSpinOpen(const DateTime& lastSpin, const DateTime& now);
/// The turntable reminder is due two hours after it was last shown.
bool SpinHintDue(const DateTime& lastHint, const DateTime& now);
/// The leaderboard may grow once any time has passed since its last update.
bool RankUpdateDue(const DateTime& lastUpdate, const DateTime& now);

}  // namespace data
