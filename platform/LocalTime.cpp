// The current local time, from the local calendar of this second.
#include "platform/LocalTime.h"

SystemTime LocalNow() {
  std::tm local{};
  SystemTime time{};
  if (!LocalCalendar(static_cast<int64_t>(std::time(nullptr)), local)) {
    return time;
  }
  time.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  time.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  time.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  time.wDay = static_cast<uint16_t>(local.tm_mday);
  time.wHour = static_cast<uint16_t>(local.tm_hour);
  time.wMinute = static_cast<uint16_t>(local.tm_min);
  time.wSecond = static_cast<uint16_t>(local.tm_sec);
  return time;
}
