// The calendar record that the date, time and locale services share: the
// fields of the platform's system-time record.
#pragma once

#include <cstdint>

// Calendar record of the locale converters (fields as the platform's
// system-time record: month 1-12, day of week 0 = Sunday).
struct SystemTime {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};
