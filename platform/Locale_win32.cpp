// Locale services over the Windows national-language functions: names and
// pictures from GetLocaleInfoEx, dates and times from GetDateFormatEx and
// GetTimeFormatEx, which read the same picture language as the library.
#include "platform/Locale.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string_view>

#include "platform/CodePage.h"
#include "platform/DatePicture.h"
#include "platform/LocalTime.h"

namespace {

// The locale's name as the system spells it ("ru-RU"); empty when unknown.
std::wstring SystemLocaleName(uint32_t lcid) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length =
      lcid == 0 ? GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH)
                : LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (length <= 1) return std::wstring();
  return std::wstring(name, static_cast<size_t>(length - 1));
}

// The text in code page 1251. The narrow and thin spaces that newer locale
// data put in pictures (before "г." or AM/PM) become plain spaces, as on
// Linux, rather than "?".
std::string To1251(std::wstring_view text) {
  std::u16string units(text.begin(), text.end());
  for (char16_t& unit : units) {
    if (unit == u'\u202F' || unit == u'\u2009') unit = u' ';
  }
  return Utf16To1251(units);
}

std::wstring Wide(const char* text1251) {
  const std::u16string wide = Cp1251ToUtf16(text1251);
  return std::wstring(wide.begin(), wide.end());
}

// The system's code for one of ours: the language's name in its own
// language has its own code there; the others are the same numbers.
uint32_t SystemCode(uint32_t code) {
  auto in = [code](uint32_t first, uint32_t count) {
    return code >= first && code < first + count;
  };
  switch (code) {
    case 0x0002:  // the language's name in its own language
      return LOCALE_SNATIVELANGUAGENAME;
    case 0x1001:  // in English
    case 0x001F:  // short date picture
    case 0x0020:  // long date picture
    case 0x1003:  // time picture
      return code;
    default:
      // Weekday names (full, abbreviated), month names (full, abbreviated).
      if (in(0x002A, 7) || in(0x0031, 7) || in(0x0038, 12) || in(0x0044, 12)) {
        return code;
      }
      return 0;
  }
}

// Runs a two-pass national-language call: measure, then fill. Nothing on
// failure.
template <typename Call>
std::optional<std::wstring> CallTwice(Call call) {
  const int needed = call(nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::wstring text(static_cast<size_t>(needed), L'\0');
  const int written = call(text.data(), needed);
  if (written <= 0) return std::nullopt;
  text.resize(static_cast<size_t>(written - 1));  // without the terminator
  return text;
}

// The record as the system's, with the weekday worked out from the date by
// the system itself; false for a date the system refuses.
bool DateRecord(const SystemTime& time, SYSTEMTIME& out) {
  SYSTEMTIME in{};
  in.wYear = time.wYear;
  in.wMonth = time.wMonth;
  in.wDay = time.wDay;
  FILETIME fileTime;
  return SystemTimeToFileTime(&in, &fileTime) &&
         FileTimeToSystemTime(&fileTime, &out);
}

// A time carries a fixed valid date: only its clock fields are formatted.
SYSTEMTIME TimeRecord(const SystemTime& time) {
  SYSTEMTIME out{};
  out.wYear = 2000;
  out.wMonth = 1;
  out.wDay = 1;
  out.wDayOfWeek = 6;
  out.wHour = time.wHour;
  out.wMinute = time.wMinute;
  out.wSecond = time.wSecond;
  out.wMilliseconds = time.wMilliseconds;
  return out;
}

}  // namespace

std::string LocaleNameForId(uint32_t lcid) {
  std::wstring name = SystemLocaleName(lcid);
  for (wchar_t& ch : name) {
    if (ch == L'-') ch = L'_';
  }
  return To1251(name);
}

std::optional<std::string> GetLocaleInfo1251(uint32_t lcid, uint32_t code) {
  const std::wstring name = SystemLocaleName(lcid);
  const uint32_t systemCode = SystemCode(code);
  if (name.empty() || systemCode == 0) return std::nullopt;
  const std::optional<std::wstring> text =
      CallTwice([&](wchar_t* buffer, int size) {
        return GetLocaleInfoEx(name.c_str(), systemCode, buffer, size);
      });
  if (!text || text->empty()) return std::nullopt;
  return To1251(*text);
}

std::optional<std::string> FormatDate1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time) {
  const SystemTime date = time != nullptr ? *time : LocalNow();
  SYSTEMTIME record;
  if (!IsValidDate(date) || !DateRecord(date, record)) return std::nullopt;
  const std::wstring name = SystemLocaleName(lcid);
  if (name.empty()) return std::nullopt;
  const std::wstring format = picture != nullptr ? Wide(picture) : L"";
  const DWORD flags = picture != nullptr ? 0 : DATE_SHORTDATE;
  const wchar_t* formatText = picture != nullptr ? format.c_str() : nullptr;
  const std::optional<std::wstring> text =
      CallTwice([&](wchar_t* buffer, int size) {
        return GetDateFormatEx(name.c_str(), flags, &record, formatText, buffer,
                               size, nullptr);
      });
  if (!text) return std::nullopt;
  return To1251(*text);
}

std::optional<std::string> FormatTime1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time) {
  const SystemTime clock = time != nullptr ? *time : LocalNow();
  if (!IsValidTime(clock)) return std::nullopt;
  const std::wstring name = SystemLocaleName(lcid);
  if (name.empty()) return std::nullopt;
  const SYSTEMTIME record = TimeRecord(clock);
  const std::wstring format = picture != nullptr ? Wide(picture) : L"";
  const wchar_t* formatText = picture != nullptr ? format.c_str() : nullptr;
  // Hours count to 23 whatever the picture says; t and tt keep the marker.
  const std::optional<std::wstring> text =
      CallTwice([&](wchar_t* buffer, int size) {
        return GetTimeFormatEx(name.c_str(), TIME_FORCE24HOURFORMAT, &record,
                               formatText, buffer, size);
      });
  if (!text) return std::nullopt;
  return To1251(*text);
}
