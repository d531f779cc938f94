// The Writed and Size cells. Every date here is in UTC, which both systems
// read from TZ the same way (the other zones: FileRowText_posix_test).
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
      {"before 1970", FileTimeOfUtc(1960, 5, 6, 12, 0), "06.05.1960"},
      {"after 2038", FileTimeOfUtc(2100, 12, 31, 0, 0), "31.12.2100"},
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
}

}  // namespace
