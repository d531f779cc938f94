// Locale services: identifiers, the locales' names and pictures in the
// picture language, and formatting with the locale's own names. ICU answers
// on Linux and the system on Windows; where their locale data differ, a case
// names both texts.
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "tests/support/HostSystem.h"
#include "tests/support/TimeRecord.h"

namespace {

constexpr uint32_t kRussian = 0x0419;
constexpr uint32_t kUkrainian = 0x0422;
constexpr uint32_t kEnglishUs = 0x0409;
constexpr uint32_t kUnknown = 0x1234;

std::string Utf8(const std::optional<std::string>& text) {
  return text ? Cp1251ToUtf8(*text) : "<failed>";
}

// Whether `text` is what this system's locale data give: ICU's text on
// Linux; on Windows ICU's text too (Wine's data come from the same source)
// or, when one is named, the text of Windows' own data.
testing::AssertionResult IsLocaleText(const std::string& text, const char* icu,
                                      const char* windows) {
  if (text == icu || (kHostIsWindows && windows && text == windows)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "'" << text << "' is neither '" << icu << "'"
         << (kHostIsWindows && windows ? std::string(" nor '") + windows + "'"
                                       : std::string());
}

TEST(Locale, IdentifiersMapToIcuLocales) {
  EXPECT_EQ(LocaleNameForId(kRussian), "ru_RU");
  EXPECT_EQ(LocaleNameForId(kUkrainian), "uk_UA");
  EXPECT_EQ(LocaleNameForId(0x0809), "en_GB");
  EXPECT_EQ(LocaleNameForId(kUnknown), "");
  EXPECT_NE(LocaleNameForId(0), "");  // the user's default, never ICU's root
  EXPECT_NE(LocaleNameForId(0), "root");
}

TEST(Locale, InformationCodes) {
  struct {
    uint32_t lcid;
    uint32_t code;
    const char* utf8;
    const char* windows;  // Windows' own text, where it differs from ICU's
  } const cases[] = {
      {kRussian, LOCALE_SLANGUAGE, "русский", nullptr},
      {kRussian, LOCALE_SENGLANGUAGE, "Russian", nullptr},
      {kUkrainian, LOCALE_SLANGUAGE, "українська", nullptr},
      {kEnglishUs, LOCALE_SLANGUAGE, "English", nullptr},
      {kRussian, LOCALE_SMONTHNAME1, "январь", nullptr},
      {kRussian, LOCALE_SMONTHNAME1 + 8, "сентябрь", nullptr},
      {kUkrainian, LOCALE_SMONTHNAME1 + 11, "грудень", nullptr},
      {kRussian, LOCALE_SDAYNAME1, "понедельник", nullptr},
      {kRussian, LOCALE_SDAYNAME1 + 6, "воскресенье", nullptr},
      {kEnglishUs, LOCALE_SDAYNAME1 + 6, "Sunday", nullptr},
      {kEnglishUs, LOCALE_SABBREVDAYNAME1, "Mon", nullptr},
      {kEnglishUs, LOCALE_SABBREVMONTHNAME1 + 11, "Dec", nullptr},
      {kRussian, LOCALE_SSHORTDATE, "dd.MM.yyyy", nullptr},
      {kEnglishUs, LOCALE_SSHORTDATE, "M/d/yyyy", nullptr},
      {kRussian, LOCALE_STIMEFORMAT, "HH:mm:ss", "H:mm:ss"},
      {kEnglishUs, LOCALE_STIMEFORMAT, "h:mm:ss tt", nullptr},
      {kRussian, LOCALE_SLONGDATE, "dddd, d MMMM yyyy 'г'.",
       "d MMMM yyyy 'г.'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_TRUE(
        IsLocaleText(Utf8(GetLocaleInfo1251(c.lcid, c.code)), c.utf8, c.windows));
  }
}

TEST(Locale, UnknownIdentifiersAndCodesFail) {
  EXPECT_FALSE(GetLocaleInfo1251(kUnknown, LOCALE_SLANGUAGE));
  EXPECT_FALSE(GetLocaleInfo1251(kRussian, 0x9999));
  EXPECT_FALSE(GetLocaleInfo1251(kRussian, LOCALE_SABBREVMONTHNAME1 + 12));
  const SystemTime time = Record(2020, 9, 1, 15, 4, 5);
  EXPECT_FALSE(FormatDate1251(kUnknown, "dd", &time));
  EXPECT_FALSE(FormatTime1251(kUnknown, "HH", &time));
}

TEST(Locale, FormatsWithTheLocalesNames) {
  const SystemTime time = Record(2020, 9, 1, 15, 4, 5);
  EXPECT_EQ(Utf8(FormatDate1251(kRussian, nullptr, &time)), "01.09.2020");
  EXPECT_EQ(Utf8(FormatDate1251(kEnglishUs, nullptr, &time)), "9/1/2020");
  EXPECT_EQ(Utf8(FormatDate1251(kRussian, "dddd, d MMMM yyyy", &time)),
            "вторник, 1 сентября 2020");
  EXPECT_TRUE(IsLocaleText(Utf8(FormatDate1251(kRussian, "MMMM yyyy g", &time)),
                           "сентябрь 2020 н. э.", "сентябрь 2020 н.э."));
  EXPECT_EQ(Utf8(FormatDate1251(kEnglishUs, "'d''s' yy yyyy", &time)),
            "d's 20 2020");
  EXPECT_EQ(Utf8(FormatTime1251(kRussian, nullptr, &time)), "15:04:05");
  // The locale's 12-hour picture still counts hours to 23.
  EXPECT_EQ(Utf8(FormatTime1251(kEnglishUs, nullptr, &time)), "15:04:05 PM");
}

TEST(Locale, ImpossibleRecordsFail) {
  const SystemTime badMonth = Record(2020, 13, 1, 0, 0, 0);
  const SystemTime badHour = Record(2020, 1, 1, 24, 0, 0);
  EXPECT_FALSE(FormatDate1251(kRussian, "dd", &badMonth));
  EXPECT_FALSE(FormatTime1251(kRussian, "HH", &badHour));
  // A time does not look at the date, nor a date at the time.
  EXPECT_TRUE(FormatTime1251(kRussian, "HH", &badMonth));
  EXPECT_TRUE(FormatDate1251(kRussian, "dd", &badHour));
}

}  // namespace
