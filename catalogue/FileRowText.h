// The Writed and Size cells of a file row.
#pragma once

#include <cstdint>
#include <string>

// The local date of a file time (100-ns units since 1601 UTC) as "%d.%m.%Y",
// using the time-zone rules in force on that date. Empty when the date
// cannot be shown in that form: the file time lies outside the range of
// file times (FILE_TIME_INVALID included), the local date falls before the
// year 1601 or after 9999, or the system cannot convert the moment. The
// local time zone is the platform layer's (TZ on both systems).
std::string FormatWriteDate(uint64_t fileTime);

// The whole size in decimal ("3000000000" for 3,000,000,000 bytes).
std::string FormatFileSize(uint64_t size);
