// Moments as local calendar dates and times.
//
// On Linux the C library's rules apply (TZ, else /etc/localtime). On Windows
// TZ is honoured the way the Windows C run-time reads it ("UTC", "EST5EDT":
// a name, hours west of UTC, an optional daylight name with the run-time's
// fixed daylight rules), read once at the first conversion; without TZ the
// system's time-zone setting applies, with the daylight rules in force in
// the year of the moment. On Windows, with TZ set, moments outside the
// run-time's range (before 1970 or after 3000) are shown with TZ's standard
// offset and no daylight saving.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/SystemTime.h"

// The local calendar fields of `unixSeconds` (seconds since 1970-01-01 UTC)
// in the fields of a std::tm: tm_year counts from 1900, tm_mon from 0,
// tm_wday from Sunday. False when the moment cannot be converted.
bool LocalCalendar(int64_t unixSeconds, std::tm& local);

// The current local date and time (milliseconds 0).
SystemTime LocalNow();
