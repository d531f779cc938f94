// The picture language over a small set of names: every field, quoted text,
// month names beside a day, and time always in 24-hour form.
#include "platform/DatePicture.h"
#include "tests/support/TimeRecord.h"

#include <gtest/gtest.h>

namespace {

// Formats dates and times from pictures with invented names, and checks which records count as
// valid. The names differ from table to table, so an expected text shows which table the formatter
// read: "th" is the short weekday, "Thu" the long one, and "of month9" the form used beside a day
// number. The tests share no state; each builds its own symbols.
PictureSymbols TestSymbols() {
  PictureSymbols symbols;
  symbols.dayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  symbols.abbrevDayNames = {"su", "mo", "tu", "we", "th", "fr", "sa"};
  for (int m = 0; m < 12; ++m) {
    // The tables count from 0 but the names from 1, so September, at index 8, is "month9".
    const std::string number = std::to_string(m + 1);
    symbols.monthNames[m] = "month" + number;
    symbols.abbrevMonthNames[m] = "mon" + number;
    symbols.monthNamesInDate[m] = "of month" + number;
    symbols.abbrevMonthNamesInDate[m] = "of mon" + number;
  }
  symbols.era = "AD";
  symbols.am = "AM";
  symbols.pm = "PM";
  return symbols;
}

// The length of a run of letters picks the form: for the 7th, a Thursday, d gives 7, dd gives 07,
// ddd gives "th", and four or more give "Thu". A doubled quote stands for one quote, and an
// unclosed quote runs to the end.
TEST(DatePicture, DateFields) {
  const PictureSymbols symbols = TestSymbols();
  const SystemTime date = Record(2017, 9, 7);  // a Thursday
  struct {
    const char* picture;
    const char* expected;
  } const cases[] = {
      {"dd.MM.yyyy", "07.09.2017"},
      {"d/M/y", "7/9/7"},
      {"yy yyy yyyyy", "17 2017 2017"},
      {"ddd dddd ddddd", "th Thu Thu"},
      {"MMMM yyyy", "month9 2017"},
      {"MMM", "mon9"},
      {"d MMMM", "7 of month9"},
      {"dd MMM", "07 of mon9"},
      {"dddd MMMM", "Thu month9"},  // a weekday name is not a day number
      {"g gg", "AD AD"},
      {"'d' d 'it''s' ''", "d 7 it's '"},
      {"'open", "open"},
      {"hh:mm:ss tt", "hh:mm:ss tt"},  // time letters are plain text here
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(FormatDatePicture(c.picture, date, symbols), c.expected);
  }
}

TEST(DatePicture, WeekdayComesFromTheDate) {
  const PictureSymbols symbols = TestSymbols();
  // No weekday is passed in, so the name has to be worked out from year, month and day.
  EXPECT_EQ(FormatDatePicture("dddd", Record(2020, 9, 1), symbols), "Tue");
  EXPECT_EQ(FormatDatePicture("dddd", Record(2000, 2, 29), symbols), "Tue");
  EXPECT_EQ(FormatDatePicture("dddd", Record(1601, 1, 1), symbols), "Mon");
}

// h and H give the same hour: midnight is 0, not 12, and 15 stays 15 even without a marker. A
// single t gives the first letter of the marker, and noon counts as PM. Date letters are plain
// text here.
TEST(DatePicture, TimeFieldsAreAlways24Hour) {
  const PictureSymbols symbols = TestSymbols();
  struct {
    const char* picture;
    SystemTime time;
    const char* expected;
  } const cases[] = {
      {"HH:mm:ss", Record(2000, 1, 1, 15, 4, 5), "15:04:05"},
      {"h:m:s", Record(2000, 1, 1, 15, 4, 5), "15:4:5"},
      {"hh:mm tt", Record(2000, 1, 1, 9, 5, 0), "09:05 AM"},
      {"H t", Record(2000, 1, 1, 12, 0, 0), "12 P"},
      {"h", Record(2000, 1, 1, 0, 0, 0), "0"},
      {"'h' dd", Record(2000, 1, 1, 7, 0, 0), "h dd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(FormatTimePicture(c.picture, c.time, symbols), c.expected);
  }
}

TEST(DatePicture, ImpossibleRecordsAreRejected) {
  // 2000 is a leap year because it divides by 400; 1901 and 2021 do not even divide by 4.
  EXPECT_TRUE(IsValidDate(Record(2000, 2, 29)));
  EXPECT_FALSE(IsValidDate(Record(1901, 2, 29)));
  EXPECT_FALSE(IsValidDate(Record(2021, 2, 29)));
  EXPECT_FALSE(IsValidDate(Record(2020, 13, 1)));
  EXPECT_FALSE(IsValidDate(Record(2020, 0, 1)));
  EXPECT_FALSE(IsValidDate(Record(2020, 4, 31)));
  // The day before 1 January 1601, the date accepted above for its weekday.
  EXPECT_FALSE(IsValidDate(Record(1600, 12, 31)));
  EXPECT_TRUE(IsValidTime(Record(2000, 1, 1, 23, 59, 59)));
  EXPECT_FALSE(IsValidTime(Record(2000, 1, 1, 24, 0, 0)));
  EXPECT_FALSE(IsValidTime(Record(2000, 1, 1, 0, 60, 0)));
  SystemTime late = Record(2000, 1, 1);
  // Milliseconds run from 0 to 999, so this is the first value out of range.
  late.wMilliseconds = 1000;
  EXPECT_FALSE(IsValidTime(late));
}

}  // namespace
