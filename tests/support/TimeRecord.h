// Test helper: a calendar record from its fields. The day of the week is
// deliberately wrong (6), since the converters take the weekday from the date.
#pragma once

#include <cstdint>

#include "string/LibString.h"

inline SystemTime Record(int year, int month, int day, int hour = 0,
                         int minute = 0, int second = 0) {
  SystemTime time{};
  time.wYear = static_cast<uint16_t>(year);
  time.wMonth = static_cast<uint16_t>(month);
  time.wDayOfWeek = 6;
  time.wDay = static_cast<uint16_t>(day);
  time.wHour = static_cast<uint16_t>(hour);
  time.wMinute = static_cast<uint16_t>(minute);
  time.wSecond = static_cast<uint16_t>(second);
  return time;
}
