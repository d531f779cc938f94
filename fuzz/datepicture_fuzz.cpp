// Fuzz target of the date and time pictures and of the day-first date
// reader. Any picture with any valid date or time is expanded within a
// bound set by the picture's length; the pictures the list writes read back
// to the same date; any text read as a date gives either nothing or a real
// date, the same one a pattern of the accepted forms gives.
//
// Input: year, month, day, hour, minute, second choices, a counted picture,
// then the date text.
#include <algorithm>
#include <regex>
#include <string>

#include "catalogue/ParseDate.h"
#include "fuzz/FuzzBytes.h"
#include "platform/DatePicture.h"

namespace {

// Names of unequal lengths (up to 9 bytes), so a misplaced name shows.
PictureSymbols FuzzSymbols() {
  PictureSymbols symbols;
  const char* days[] = {"Su", "Mon", "Tues", "Wednesday", "Thu", "Fr", "S"};
  for (int i = 0; i < 7; ++i) {
    symbols.dayNames[i] = days[i];
    symbols.abbrevDayNames[i] = std::string(days[i]).substr(0, 2);
  }
  for (int i = 0; i < 12; ++i) {
    symbols.monthNames[i] = std::string(1 + i % 9, static_cast<char>('a' + i));
    symbols.abbrevMonthNames[i] = std::string(1, static_cast<char>('A' + i));
    symbols.monthNamesInDate[i] = symbols.monthNames[i] + "'";
    symbols.abbrevMonthNamesInDate[i] = symbols.abbrevMonthNames[i] + "'";
  }
  symbols.era = "A.D.";
  symbols.am = "am";
  symbols.pm = "postmeridiem";
  return symbols;
}
constexpr size_t kLongestField = 12;  // "postmeridiem"; numbers are shorter

SystemTime FuzzDate(FuzzBytes& input) {
  SystemTime date{};
  date.wYear = static_cast<uint16_t>(1601 + input.Word() % (30827 - 1601 + 1));
  date.wMonth = static_cast<uint16_t>(1 + input.Byte() % 12);
  date.wDay = static_cast<uint16_t>(1 + input.Byte() % 31);
  date.wHour = static_cast<uint16_t>(input.Byte() % 24);
  date.wMinute = static_cast<uint16_t>(input.Byte() % 60);
  date.wSecond = static_cast<uint16_t>(input.Byte() % 60);
  while (!IsValidDate(date)) --date.wDay;  // the month's last day at most
  return date;
}

// Each picture byte gives at most one field or one copied byte.
void CheckPicture(const std::string& picture, const SystemTime& date,
                  const PictureSymbols& symbols) {
  const size_t bound = picture.size() * kLongestField;
  FuzzCheck(FormatDatePicture(picture.c_str(), date, symbols).size() <= bound,
            "a date picture outgrows its bound");
  FuzzCheck(FormatTimePicture(picture.c_str(), date, symbols).size() <= bound,
            "a time picture outgrows its bound");
}

void CheckRoundTrip(const SystemTime& date, const PictureSymbols& symbols) {
  if (date.wYear > 9999) return;  // beyond the reader's years
  const char* const pictures[] = {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd",
                                  "yyyy-M-d", " dd.MM.yyyy HH:mm:ss ",
                                  "yyyy-MM-dd'T'HH:mm"};
  for (const char* picture : pictures) {
    std::string text = FormatDatePicture(picture, date, symbols);
    text = FormatTimePicture(text.c_str(), date, symbols);
    DateParts parts;
    FuzzCheck(ParseDate(text.c_str(), parts), "a written date does not read");
    FuzzCheck(parts.wYear == date.wYear && parts.wMonth == date.wMonth &&
                  parts.wDay == date.wDay && parts.wHour == 0,
              "a written date reads as another");
  }
}

int DaysIn(int year, int month) {
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1] + (month == 2 && leap);
}

// The accepted forms as one pattern; short texts only (std::regex recurses
// per character).
bool ReferenceDate(const std::string& text, int& year, int& month, int& day) {
  static const std::regex kForms(
      "[ \\t]*(?:(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:[ \\t]+(\\d{1,2}):(\\d\\d)"
      "(?::(\\d\\d))?)?|(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:(?:T|[ \\t]+)"
      "(\\d{1,2}):(\\d\\d)(?::(\\d\\d))?)?)[ \\t]*");
  std::smatch match;
  if (!std::regex_match(text, match, kForms)) return false;
  const bool iso = match[7].matched;
  const int first = iso ? 7 : 1;
  year = std::stoi(match[iso ? first : 3]);
  month = std::stoi(match[first + 1]);
  day = std::stoi(match[iso ? first + 2 : 1]);
  const int hours = iso ? 10 : 4;
  if (match[hours].matched &&
      (std::stoi(match[hours]) > 23 || std::stoi(match[hours + 1]) > 59 ||
       (match[hours + 2].matched && std::stoi(match[hours + 2]) > 59))) {
    return false;
  }
  return year >= 100 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysIn(year, month);
}

void CheckReading(const std::string& text) {
  DateParts parts;
  const bool read = ParseDate(text.c_str(), parts);
  if (!read) {
    FuzzCheck(parts.wYear == 0 && parts.wMonth == 0 && parts.wDay == 0,
              "a refused text leaves a date");
  }
  FuzzCheck(parts.wDayOfWeek == 0 && parts.wHour == 0 && parts.wMinute == 0 &&
                parts.wSecond == 0 && parts.wMilliseconds == 0,
            "a read date keeps more than its day");
  if (text.size() > 64 || text.find('\0') != std::string::npos) return;
  int year = 0, month = 0, day = 0;
  const bool expected = ReferenceDate(text, year, month, day);
  FuzzCheck(read == expected, "accepted or refused unlike the forms");
  if (read) {
    FuzzCheck(parts.wYear == year && parts.wMonth == month && parts.wDay == day,
              "read as another date than the forms give");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const PictureSymbols symbols = FuzzSymbols();
  FuzzBytes input(data, size);
  const SystemTime date = FuzzDate(input);
  const std::string picture(input.Counted());
  const std::string text(input.Rest());
  CheckPicture(picture.c_str(), date, symbols);
  CheckRoundTrip(date, symbols);
  CheckReading(text);
  return 0;
}
