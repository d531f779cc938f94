// Moments as local calendar dates and times.
//
// On Linux the C library's rules apply (TZ, else /etc/localtime). On Windows
// TZ is honoured when it is in the form the Windows C run-time reads ("UTC",
// "EST5EDT": a name, hours west of UTC, an optional daylight name with the
// run-time's fixed daylight rules), read once at the first conversion;
// without TZ, or with a TZ in any other form ("Europe/Berlin", which the
// run-time would misread as UTC with daylight saving), the system's
// time-zone setting applies, with the daylight rules in force in the year
// of the moment. On Windows, with TZ in use, moments outside the run-time's
// range (before 1970 or after 3000) are shown with TZ's standard offset and
// no daylight saving.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/SystemTime.h"

// The local calendar fields of `unixSeconds` (seconds since 1970-01-01 UTC)
// in the fields of a std::tm: tm_year counts from 1900, tm_mon from 0,
// tm_wday from Sunday. False when the moment cannot be converted.
bool LocalCalendar(int64_t unixSeconds, std::tm& local);

// Whether `zone` is a TZ value the Windows C run-time reads correctly: a
// three-letter name, an offset [+|-]hh[:mm[:ss]] (hours west of UTC) and an
// optional three-letter daylight name, nothing more; or "UTC" or "GMT"
// alone. The run-time reads any other text without complaint, and wrongly.
bool IsRuntimeZoneText(const char* zone);

// The current local date and time (milliseconds 0).
SystemTime LocalNow();
