// UTC file times from calendar dates, and a scoped TZ, for the tests of the
// Writed cell.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/FolderEnum.h"
#include "tests/support/HostSystem.h"

// Days from 1970-01-01 to a Gregorian date (any year, no time zone).
inline int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

inline int64_t UnixTimeOfUtc(int year, int month, int day, int hour, int minute) {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

inline uint64_t FileTimeOfUtc(int year, int month, int day, int hour, int minute) {
  return FileTimeFromUnixTime(UnixTimeOfUtc(year, month, day, hour, minute), 0);
}

// Sets TZ for one test and puts the old value back after it. Windows reads
// TZ once, at the first conversion: there only the first zone counts.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    SetTestVariable("TZ", zone);
    tzset();
  }
  ~ZoneScope() {
    if (m_old)
      SetTestVariable("TZ", m_old->c_str());
    else
      UnsetTestVariable("TZ");
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> m_old;
};
