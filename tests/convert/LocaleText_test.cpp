// Locale texts of a LibString: names in the string's own locale with the first
// letter's case forced, dates and times, and a failure resetting the locale.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/CodePage.h"
#include "string/LibString.h"
#include "tests/support/TimeRecord.h"

namespace {

// Exercises the calls that fill a LibString with text from its own locale. Each call changes the
// string and also returns the result, so one object carries its locale from call to call.
// SetLocale packs the sublanguage above the ten language bits: 0x09 and 1 give 0x0409. A success
// leaves that locale in place, while a failure empties the text and sets the locale to 0.
LibString InLocale(uint16_t language, uint16_t sublanguage) {
  LibString text;
  text.SetLocale(language, sublanguage);
  return text;
}

// The string holds code page 1251 bytes, so they are converted before being compared with the
// UTF-8 literals.
std::string Utf8(const LibString& text) { return Cp1251ToUtf8(text.GetText()); }

TEST(LocaleText, RussianNamesWithTheFirstLetterForced) {
  LibString text(LibString::kRussianLocale);
  const LibString copy = text.GetMonthName(0, 1, 0);
  EXPECT_EQ(Utf8(text), "январь");
  EXPECT_STREQ(copy, text);
  EXPECT_EQ(Utf8(text.GetMonthName(0, 1, 1)), "Январь");
  EXPECT_EQ(Utf8(text.GetMonthName(12, 1, 1)), "Январь");
  // Day indexes start at 0 for Monday and wrap by seven, so 7 is Monday again and 6 is Sunday;
  // months wrap by twelve.
  EXPECT_EQ(Utf8(text.GetDayName(0, 1, 1)), "Понедельник");
  EXPECT_EQ(Utf8(text.GetDayName(7, 1, 1)), "Понедельник");
  EXPECT_EQ(Utf8(text.GetDayName(6, 1, 0)), "воскресенье");
  // Negative indexes wrap too, rather than leaving the tables.
  EXPECT_EQ(Utf8(text.GetDayName(-1, 1, 0)), "воскресенье");
  EXPECT_EQ(Utf8(text.GetMonthName(-1, 1, 0)), "декабрь");
  // The first argument picks the language's own name (1) or its English name (0); the second sets
  // the first letter's case.
  EXPECT_EQ(Utf8(text.GetLanguageName(1, 1)), "Русский");
  EXPECT_EQ(Utf8(text.GetLanguageName(0, 0)), "russian");
  EXPECT_EQ(text.GetLocale(), 0x0419u);
}

TEST(LocaleText, OtherLocales) {
  LibString ukrainian = InLocale(0x22, 1);
  EXPECT_EQ(Utf8(ukrainian.GetMonthName(0, 1, 1)), "Січень");
  EXPECT_EQ(Utf8(ukrainian.GetLanguageName(1, 0)), "українська");
  EXPECT_EQ(Utf8(ukrainian.GetLanguageName(0, 1)), "Ukrainian");
  LibString english = InLocale(0x09, 1);
  EXPECT_STREQ(english.GetDayName(6, 1, 1), "Sunday");
  // A middle argument of 0 takes the short name, and the last one lowers or raises its first
  // letter.
  EXPECT_STREQ(english.GetDayName(0, 0, 0), "mon");
  EXPECT_STREQ(english.GetMonthName(8, 0, 1), "Sep");
}

TEST(LocaleText, DatesAndTimes) {
  const SystemTime time = Record(2020, 9, 1, 15, 4, 5);
  LibString text = InLocale(0x09, 1);
  EXPECT_STREQ(text.FormatDate("dd.MM.yyyy", &time), "01.09.2020");
  EXPECT_STREQ(text.FormatTime("HH:mm:ss", &time), "15:04:05");
  // en-US pictures are 12-hour; the hours still run to 23.
  EXPECT_STREQ(text.FormatTime(nullptr, &time), "15:04:05 PM");
  EXPECT_EQ(text.GetLocale(), 0x0409u);
  LibString russian(LibString::kRussianLocale);
  // After a day number the month stands in the genitive, "сентября" rather than "сентябрь".
  EXPECT_EQ(Utf8(russian.FormatDate("d MMMM yyyy", &time)), "1 сентября 2020");
}

TEST(LocaleText, NullRecordMeansNow) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  LibString text(LibString::kRussianLocale);
  // Only the year and the length are compared, since the clock moves on between the calls.
  EXPECT_EQ(std::string(text.FormatDate("yyyy", nullptr)),
            std::to_string(local.tm_year + 1900));
  EXPECT_EQ(text.FormatTime(nullptr, nullptr).GetLength(), 8);  // HH:mm:ss
}

TEST(LocaleText, FailureEmptiesAndResetsTheLocale) {
  const SystemTime badMonth = Record(2020, 13, 1, 0, 0, 0);
  const SystemTime badHour = Record(2020, 1, 1, 24, 0, 0);
  struct {
    const char* why;
    // Lambdas without captures convert to this pointer type, so every row gets both records and
    // uses what it needs.
    LibString (*call)(LibString&, const SystemTime&, const SystemTime&);
  } const failures[] = {
      {"unknown kind",
       [](LibString& s, const SystemTime&, const SystemTime&) {
         return s.GetLocaleText(4, 0x2, 0);
       }},
      {"impossible date",
       [](LibString& s, const SystemTime& d, const SystemTime&) {
         return s.FormatDate("dd", &d);
       }},
      {"impossible time",
       [](LibString& s, const SystemTime&, const SystemTime& t) {
         return s.FormatTime("HH", &t);
       }},
      {"text over 255 characters",
       [](LibString& s, const SystemTime& d, const SystemTime&) {
         // One character more than LongestTextThatFits accepts.
         return s.FormatTime(std::string(256, 'x').c_str(), &d);
       }},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.why);
    LibString text(LibString::kRussianLocale);
    text = "old";
    EXPECT_STREQ(f.call(text, badMonth, badHour), "");
    EXPECT_STREQ(text, "");
    EXPECT_EQ(text.GetLocale(), 0u);
  }
  // SetLocale takes the unknown number as it is: 4 shifted by ten bits is 0x1000, plus 0x234. The
  // failure comes only when a name is asked for.
  LibString unknown = InLocale(0x234, 4);  // 0x1234: no such locale
  ASSERT_EQ(unknown.GetLocale(), 0x1234u);
  EXPECT_STREQ(unknown.GetMonthName(0, 1, 1), "");
  EXPECT_EQ(unknown.GetLocale(), 0u);
}

TEST(LocaleText, LongestTextThatFits) {
  const SystemTime time = Record(2020, 9, 1, 15, 4, 5);
  LibString text(LibString::kRussianLocale);
  EXPECT_EQ(text.FormatTime(std::string(255, 'x').c_str(), &time).GetLength(),
            255);
  EXPECT_EQ(text.GetLocale(), 0x0419u);
}

}  // namespace
