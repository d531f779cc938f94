// The date and time picture language of the locale services ("dd.MM.yyyy",
// "dddd, d MMMM yyyy", "HH:mm:ss"), interpreted over names a locale supplies.
//
// Date pictures read d dd ddd dddd, M MM MMM MMMM, y yy yyyy (the year's last
// digit, last two digits, all digits) and g gg (the era); time
// pictures read h hh H HH, m mm, s ss and t tt. Text in single quotes is
// copied as it stands ('' gives one quote), as is every other character.
// Pictures, names and results are code page 1251 text.
#pragma once

#include <array>
#include <string>

#include "platform/SystemTime.h"

// The locale's names that pictures refer to, in code page 1251.
struct PictureSymbols {
  std::array<std::string, 7> dayNames;  // 0 = Sunday, as wDayOfWeek
  std::array<std::string, 7> abbrevDayNames;
  std::array<std::string, 12> monthNames;  // stand-alone: "январь"
  std::array<std::string, 12> abbrevMonthNames;
  std::array<std::string, 12> monthNamesInDate;  // beside a day: "января"
  std::array<std::string, 12> abbrevMonthNamesInDate;
  std::string era;  // of the years after Christ, the only ones a record holds
  std::string am;
  std::string pm;
};

// True for a Gregorian date of years 1601 to 30827 with a day its month has.
bool IsValidDate(const SystemTime& time);
// True for hours 0-23, minutes and seconds 0-59 and milliseconds 0-999.
bool IsValidTime(const SystemTime& time);

// `picture` with the date fields of `date` filled in. The weekday comes from
// the date itself, never from wDayOfWeek. Full month names take the form used
// beside a day number when the picture has d or dd. The date must be valid.
std::string FormatDatePicture(const char* picture, const SystemTime& date,
                              const PictureSymbols& symbols);
// `picture` with the time fields of `time` filled in, always in 24-hour form:
// h and hh count hours like H and HH; t and tt still give the AM/PM marker.
std::string FormatTimePicture(const char* picture, const SystemTime& time,
                              const PictureSymbols& symbols);
