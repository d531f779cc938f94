// The Writed and Size cells.
#include "catalogue/FileRowText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/FolderEnum.h"

namespace {

int64_t UnixTimeOfUtc(int year, int month, int day, int hour, int minute) {
  struct tm moment = {};
  moment.tm_year = year - 1900;
  moment.tm_mon = month - 1;
  moment.tm_mday = day;
  moment.tm_hour = hour;
  moment.tm_min = minute;
  return static_cast<int64_t>(timegm(&moment));
}

uint64_t FileTimeOfUtc(int year, int month, int day, int hour, int minute) {
  return FileTimeFromUnixTime(UnixTimeOfUtc(year, month, day, hour, minute), 0);
}

// Sets TZ for one test and puts the old value back after it.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (m_old)
      setenv("TZ", m_old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> m_old;
};

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(FormatFileSize, IsTheWhole64BitNumber) {
  struct {
    uint64_t size;
    const char* text;
  } cases[] = {
      {0, "0"},
      {2147483648u, "2147483648"},
      {3000000000u, "3000000000"},
      {4294967296u, "4294967296"},
      {UINT64_MAX, "18446744073709551615"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFileSize(c.size), c.text);
  }
}

TEST(FormatWriteDate, IsTheLocalDateOfThatMoment) {
  struct {
    const char* why;
    const char* zone;
    uint64_t fileTime;
    const char* date;
  } cases[] = {
      // 23:30 UTC on 31 March is already 1 April one hour or more east.
      {"east", kCentralEurope, FileTimeOfUtc(2021, 3, 31, 23, 30),
       "01.04.2021"},
      {"west", "EST5", FileTimeOfUtc(2021, 4, 1, 2, 0), "31.03.2021"},
      // Summer time of the file's own date, not of today's.
      {"summer", kCentralEurope, FileTimeOfUtc(2020, 7, 1, 22, 30),
       "02.07.2020"},
      {"before 1970", "UTC0", FileTimeOfUtc(1960, 5, 6, 12, 0), "06.05.1960"},
      {"after 2038", "UTC0", FileTimeOfUtc(2100, 12, 31, 0, 0), "31.12.2100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ZoneScope scope(c.zone);
    EXPECT_EQ(FormatWriteDate(c.fileTime), c.date);
  }
}

// The first and last days a four-digit date can show, and moments beyond
// them: those leave the cell empty instead of showing a wrapped date.
TEST(FormatWriteDate, EndsOfTheRange) {
  ZoneScope scope("UTC0");
  const int64_t kSecondsTo1601 = -11644473600;
  struct {
    const char* why;
    uint64_t fileTime;
    const char* date;
  } cases[] = {
      {"first file time", 0, "01.01.1601"},
      {"1 January 1601", FileTimeFromUnixTime(kSecondsTo1601, 0), "01.01.1601"},
      {"last day of 9999", FileTimeOfUtc(9999, 12, 31, 23, 59), "31.12.9999"},
      {"first day of 10000", FileTimeOfUtc(10000, 1, 1, 0, 0), ""},
      {"before 1601", FileTimeFromUnixTime(kSecondsTo1601 - 1, 0), ""},
      {"2^62 seconds", FileTimeFromUnixTime(int64_t{1} << 62, 0), ""},
      {"INT64_MAX seconds", FileTimeFromUnixTime(INT64_MAX, 999999999), ""},
      {"INT64_MIN seconds", FileTimeFromUnixTime(INT64_MIN, 0), ""},
      {"largest file time", static_cast<uint64_t>(INT64_MAX), ""},  // 30828
      {"past the file times", uint64_t{1} << 63, ""},
      {"invalid marker", FILE_TIME_INVALID, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatWriteDate(c.fileTime), c.date);
  }
  // West of UTC the first moment of 1601 is still in 1600: no date.
  ZoneScope west("EST5");
  EXPECT_EQ(FormatWriteDate(0), "");
}

}  // namespace
