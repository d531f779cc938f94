// Interpreter of the date and time picture language.
#include "platform/DatePicture.h"

#include <cstring>

namespace {

constexpr char kDateLetters[] = "dMyg";
constexpr char kTimeLetters[] = "hHmst";

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Day of the week of a Gregorian date, 0 = Sunday.
int DayOfWeek(int year, int month, int day) {
  static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) --year;
  return (year + year / 4 - year / 100 + year / 400 + kMonthOffsets[month - 1] +
          day) %
         7;
}

// The decimal digits of a non-negative value, zero-padded to minDigits.
std::string Number(int value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) {
    digits.insert(0, minDigits - digits.size(), '0');
  }
  return digits;
}

// Copies the quoted text that starts at `p` (on its opening quote) to `out`
// and returns the position after the closing quote, or the end of the text.
const char* CopyQuoted(const char* p, std::string& out) {
  for (++p; *p != '\0'; ++p) {
    if (*p != '\'') {
      out += *p;
    } else if (p[1] == '\'') {
      out += '\'';
      ++p;
    } else {
      return p + 1;
    }
  }
  return p;
}

// Walks the picture: each run of one of `letters` becomes field(letter,
// count); quoted text and every other character are copied.
template <typename Field>
std::string ExpandPicture(const char* picture, const char* letters,
                          Field field) {
  std::string out;
  for (const char* p = picture; *p != '\0';) {
    if (*p == '\'' && p[1] == '\'') {
      out += '\'';
      p += 2;
    } else if (*p == '\'') {
      p = CopyQuoted(p, out);
    } else if (std::strchr(letters, *p) != nullptr) {
      int count = 1;
      while (p[count] == *p) ++count;
      out += field(*p, count);
      p += count;
    } else {
      out += *p++;
    }
  }
  return out;
}

// True when the picture shows the day as a number (d or dd outside quotes).
bool HasDayNumber(const char* picture) {
  bool found = false;
  ExpandPicture(picture, "d", [&](char, int count) {
    found = found || count <= 2;
    return std::string();
  });
  return found;
}

}  // namespace

bool IsValidDate(const SystemTime& time) {
  return time.wYear >= 1601 && time.wYear <= 30827 && time.wMonth >= 1 &&
         time.wMonth <= 12 && time.wDay >= 1 &&
         time.wDay <= DaysInMonth(time.wYear, time.wMonth);
}

bool IsValidTime(const SystemTime& time) {
  return time.wHour <= 23 && time.wMinute <= 59 && time.wSecond <= 59 &&
         time.wMilliseconds <= 999;
}

std::string FormatDatePicture(const char* picture, const SystemTime& date,
                              const PictureSymbols& symbols) {
  const int weekday = DayOfWeek(date.wYear, date.wMonth, date.wDay);
  const int month = date.wMonth - 1;
  const bool besideDay = HasDayNumber(picture);
  return ExpandPicture(picture, kDateLetters, [&](char letter, int count) {
    switch (letter) {
      case 'd':
        if (count <= 2) return Number(date.wDay, count);
        return count == 3 ? symbols.abbrevDayNames[weekday]
                          : symbols.dayNames[weekday];
      case 'M':
        if (count <= 2) return Number(date.wMonth, count);
        if (count == 3) {
          return besideDay ? symbols.abbrevMonthNamesInDate[month]
                           : symbols.abbrevMonthNames[month];
        }
        return besideDay ? symbols.monthNamesInDate[month]
                         : symbols.monthNames[month];
      case 'y':  // the last digit, the last two, or the whole year
        if (count == 1) return Number(date.wYear % 10, 1);
        return count == 2 ? Number(date.wYear % 100, 2) : Number(date.wYear, 1);
      default:  // 'g'
        return symbols.era;
    }
  });
}

std::string FormatTimePicture(const char* picture, const SystemTime& time,
                              const PictureSymbols& symbols) {
  return ExpandPicture(picture, kTimeLetters, [&](char letter, int count) {
    const int digits = count >= 2 ? 2 : 1;
    switch (letter) {
      case 'h':
      case 'H':
        return Number(time.wHour, digits);
      case 'm':
        return Number(time.wMinute, digits);
      case 's':
        return Number(time.wSecond, digits);
      default: {  // 't'
        const std::string& marker = time.wHour < 12 ? symbols.am : symbols.pm;
        return count == 1 ? marker.substr(0, 1) : marker;
      }
    }
  });
}
