// A small strict date reader: two numeric orders, an optional time.
#include "catalogue/ParseDate.h"

namespace {

// Reads between minDigits and maxDigits decimal digits; false when fewer.
bool ReadNumber(const char*& cursor, int minDigits, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  while (digits < maxDigits && *cursor >= '0' && *cursor <= '9') {
    value = value * 10 + (*cursor++ - '0');
    ++digits;
  }
  return digits >= minDigits;
}

bool Expect(const char*& cursor, char ch) {
  if (*cursor != ch) return false;
  ++cursor;
  return true;
}

void SkipBlanks(const char*& cursor) {
  while (*cursor == ' ' || *cursor == '\t') ++cursor;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsValidDate(int year, int month, int day) {
  static const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30,
                                       31, 31, 30, 31, 30, 31};
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) {
    return false;
  }
  const int days = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year));
  return day <= days;
}

// hh:mm or hh:mm:ss; the values are checked but not kept.
bool ReadTime(const char*& cursor) {
  int hour = 0, minute = 0, second = 0;
  if (!ReadNumber(cursor, 1, 2, hour) || !Expect(cursor, ':') ||
      !ReadNumber(cursor, 2, 2, minute)) {
    return false;
  }
  if (*cursor == ':' && !(++cursor, ReadNumber(cursor, 2, 2, second))) {
    return false;
  }
  return hour < 24 && minute < 60 && second < 60;
}

// Either form, with the time that may follow it; true when the date part
// was read and what follows is a valid time or nothing.
bool ReadDate(const char*& cursor, int& year, int& month, int& day) {
  const char* start = cursor;
  bool iso = false;
  if (ReadNumber(cursor, 4, 4, year) && Expect(cursor, '-')) {
    iso = ReadNumber(cursor, 1, 2, month) && Expect(cursor, '-') &&
          ReadNumber(cursor, 1, 2, day);
    if (!iso) return false;
  } else {
    cursor = start;
    if (!ReadNumber(cursor, 1, 2, day) || !Expect(cursor, '.') ||
        !ReadNumber(cursor, 1, 2, month) || !Expect(cursor, '.') ||
        !ReadNumber(cursor, 4, 4, year)) {
      return false;
    }
  }
  const char* afterDate = cursor;
  if (iso && *cursor == 'T') return ReadTime(++cursor);
  SkipBlanks(cursor);
  if (cursor != afterDate && *cursor >= '0' && *cursor <= '9') {
    return ReadTime(cursor);
  }
  return true;
}

}  // namespace

bool ParseDate(const char* text, DateParts& parts) {
  parts = DateParts{};
  if (!text) return false;
  const char* cursor = text;
  int year = 0, month = 0, day = 0;
  SkipBlanks(cursor);
  if (!ReadDate(cursor, year, month, day)) return false;
  SkipBlanks(cursor);
  if (*cursor != '\0' || !IsValidDate(year, month, day)) return false;
  parts.wYear = static_cast<uint16_t>(year);
  parts.wMonth = static_cast<uint16_t>(month);
  parts.wDay = static_cast<uint16_t>(day);
  return true;
}
