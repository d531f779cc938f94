// Local calendar fields on Windows: the C run-time's conversion when TZ is
// set in the form the run-time reads, the system's time zone
// (SystemTimeToTzSpecificLocalTime) otherwise.
#include "platform/LocalTime.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <mutex>

#include "platform/FolderEnum.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// A TZ the run-time cannot read ("Europe/Berlin") is not handed to it: it
// would take the first three letters as a name, offset 0 and daylight
// saving by its own rules, and every date would be silently wrong.
bool UsesZoneVariable() { return IsRuntimeZoneText(std::getenv("TZ")); }

// The run-time reads TZ once, at its first conversion, as it does for its
// own localtime.
void ReadZoneOnce() {
  static std::once_flag once;
  std::call_once(once, [] { _tzset(); });
}

// Days since 1970-01-01 as a Gregorian date (the days-from-civil inverse).
void CivilFromDays(int64_t days, std::tm& out) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear =
      dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  out.tm_year = static_cast<int>(year - 1900);
  out.tm_mon = static_cast<int>(month - 1);
  out.tm_mday = static_cast<int>(day);
}

// The fields of a moment shifted by a fixed offset, without the run-time.
bool FixedOffsetCalendar(int64_t unixSeconds, long westOfUtc, std::tm& out) {
  const int64_t local = unixSeconds - westOfUtc;
  int64_t days = local / kSecondsPerDay;
  int64_t rest = local % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  out = std::tm{};
  CivilFromDays(days, out);
  out.tm_hour = static_cast<int>(rest / 3600);
  out.tm_min = static_cast<int>(rest / 60 % 60);
  out.tm_sec = static_cast<int>(rest % 60);
  out.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01: Thu
  return true;
}

bool RuntimeCalendar(int64_t unixSeconds, std::tm& local) {
  ReadZoneOnce();
  const __time64_t seconds = unixSeconds;
  if (_localtime64_s(&local, &seconds) == 0) return true;
  // The run-time's standard offset from TZ, in seconds west of UTC.
  return FixedOffsetCalendar(unixSeconds, _timezone, local);
}

bool SystemZoneCalendar(int64_t unixSeconds, std::tm& local) {
  const uint64_t ticks = FileTimeFromUnixTime(unixSeconds, 0);
  if (ticks == FILE_TIME_INVALID) return false;
  FILETIME fileTime;
  fileTime.dwLowDateTime = static_cast<DWORD>(ticks);
  fileTime.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  SYSTEMTIME utc;
  SYSTEMTIME there;
  if (!FileTimeToSystemTime(&fileTime, &utc) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &there)) {
    return false;
  }
  local = std::tm{};
  local.tm_year = there.wYear - 1900;
  local.tm_mon = there.wMonth - 1;
  local.tm_mday = there.wDay;
  local.tm_hour = there.wHour;
  local.tm_min = there.wMinute;
  local.tm_sec = there.wSecond;
  local.tm_wday = there.wDayOfWeek;
  return true;
}

}  // namespace

bool LocalCalendar(int64_t unixSeconds, std::tm& local) {
  return UsesZoneVariable() ? RuntimeCalendar(unixSeconds, local)
                            : SystemZoneCalendar(unixSeconds, local);
}
