// The current local time, from the local calendar of this second, and the
// check of a TZ value against the form the Windows C run-time reads.
#include "platform/LocalTime.h"

#include <cstring>

SystemTime LocalNow() {
  std::tm local{};
  SystemTime time{};
  if (!LocalCalendar(static_cast<int64_t>(std::time(nullptr)), local)) {
    return time;
  }
  time.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  time.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  time.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  time.wDay = static_cast<uint16_t>(local.tm_mday);
  time.wHour = static_cast<uint16_t>(local.tm_hour);
  time.wMinute = static_cast<uint16_t>(local.tm_min);
  time.wSecond = static_cast<uint16_t>(local.tm_sec);
  return time;
}

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Moves `text` past three letters; false when there are not three.
bool SkipZoneName(const char*& text) {
  for (int i = 0; i < 3; ++i) {
    if (!IsAsciiLetter(text[i])) return false;
  }
  text += 3;
  return true;
}

// Moves `text` past one or two digits whose value is at most `most`.
bool SkipNumber(const char*& text, int most) {
  int value = 0;
  int digits = 0;
  while (digits < 2 && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || value > most) return false;
  text += digits;
  return true;
}

// Moves `text` past [+|-]hh[:mm[:ss]].
bool SkipOffset(const char*& text) {
  if (*text == '+' || *text == '-') ++text;
  if (!SkipNumber(text, 24)) return false;
  for (int part = 0; part < 2 && *text == ':'; ++part) {
    ++text;
    if (!SkipNumber(text, 59)) return false;
  }
  return true;
}

}  // namespace

bool IsRuntimeZoneText(const char* zone) {
  if (zone == nullptr) return false;
  // A name alone is read as offset 0, which only these two names mean.
  if (std::strcmp(zone, "UTC") == 0 || std::strcmp(zone, "GMT") == 0) {
    return true;
  }
  const char* text = zone;
  if (!SkipZoneName(text) || !SkipOffset(text)) return false;
  return *text == '\0' || (SkipZoneName(text) && *text == '\0');
}
