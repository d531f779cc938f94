// The Writed cell in time zones other than UTC, with the C library's rules
// for TZ (the Windows run-time reads TZ once and knows no such rules).
#include "catalogue/FileRowText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "platform/FolderEnum.h"
#include "tests/support/HostSystem.h"
#include "tests/support/UtcTimes.h"

namespace {

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ZoneScope scope(c.zone);
    EXPECT_EQ(FormatWriteDate(c.fileTime), c.date);
  }
}

TEST(FormatWriteDate, TheFirstFileTimeWestOfUtcHasNoDate) {
  // West of UTC the first moment of 1601 is still in 1600: no date.
  ZoneScope west("EST5");
  EXPECT_EQ(FormatWriteDate(0), "");
}

// The remembered texts of a scan are the dates one at a time would give,
// across clock changes: one that moves the clock back across midnight (so a
// day's dates are not in order of time) and an ordinary one. Moments repeat
// (files written in the same second) and share slots of the table.
TEST(WriteDateTexts, GiveTheDateOfEachMoment) {
  for (const char* zone : {"<-03>3<-02>,M10.1.0/0,M2.3.0/0", kCentralEurope}) {
    SCOPED_TRACE(zone);
    ZoneScope scope(zone);
    WriteDateTexts dates;
    const int64_t starts[] = {UnixTimeOfUtc(2021, 2, 21, 0, 0),
                              UnixTimeOfUtc(2021, 3, 28, 0, 0)};
    for (int64_t start : starts) {
      for (int64_t step = 0; step < 6 * 3600; step += 61 * 15) {
        for (int64_t second : {start + step, start + step + 64, start + step}) {
          const uint64_t fileTime = FileTimeFromUnixTime(second, step % 7);
          EXPECT_EQ(dates.Of(fileTime), FormatWriteDate(fileTime)) << second;
        }
      }
    }
    EXPECT_EQ(dates.Of(FILE_TIME_INVALID), "");
    EXPECT_EQ(dates.Of(uint64_t{INT64_MAX} + 1), "");
    EXPECT_EQ(dates.Of(0), FormatWriteDate(0));
  }
}

}  // namespace
