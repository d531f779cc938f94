// Locale services for the library's locale identifiers (LCIDs such as 0x0419):
// language, weekday and month names, the locale's date and time pictures,
// and dates and times formatted by a picture. On Linux ICU answers, and
// identifier 0 is the user's default locale (LANG and LC_ALL, as ICU reads
// them); on Windows the system's national-language functions answer
// (GetLocaleInfoEx, GetDateFormatEx, GetTimeFormatEx), and 0 is the user's
// default locale there. The texts are each system's own locale data, so they
// may differ between the two (Windows' Russian time picture is "H:mm:ss",
// ICU's "HH:mm:ss"). Results are code page 1251; characters it lacks
// become "?".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SystemTime.h"

/// @name Locale-information codes
/// @{
constexpr uint32_t LOCALE_SLANGUAGE = 0x0002;     // name in its own language
constexpr uint32_t LOCALE_SENGLANGUAGE = 0x1001;  // name in English
constexpr uint32_t LOCALE_SSHORTDATE = 0x001F;    // short date picture
constexpr uint32_t LOCALE_SLONGDATE = 0x0020;     // long date picture
constexpr uint32_t LOCALE_STIMEFORMAT = 0x1003;   // time picture
// Weekday names run Monday (…1) to Sunday (…7); month names January to
// December. The names are the stand-alone forms ("январь", not "января").
constexpr uint32_t LOCALE_SDAYNAME1 = 0x002A;
constexpr uint32_t LOCALE_SABBREVDAYNAME1 = 0x0031;
constexpr uint32_t LOCALE_SMONTHNAME1 = 0x0038;
constexpr uint32_t LOCALE_SABBREVMONTHNAME1 = 0x0044;
/// @}

// The name of a locale identifier in ICU's form ("ru_RU" for 0x0419, the
// default locale's name for 0) on both systems; empty when the system knows
// no locale for it.
std::string LocaleNameForId(uint32_t lcid);

// The text of one locale-information code above; nothing for an unknown
// identifier or code.
std::optional<std::string> GetLocaleInfo1251(uint32_t lcid, uint32_t code);

// The date of `time` (now when null) formatted by `picture` (the locale's
// short date picture when null); nothing for an unknown identifier or an
// impossible date.
std::optional<std::string> FormatDate1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time);

// The time of `time` (now when null) formatted by `picture` (the locale's
// time picture when null) in 24-hour form; nothing for an unknown identifier
// or an impossible time.
std::optional<std::string> FormatTime1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time);
