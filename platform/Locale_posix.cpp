// Locale services over ICU: identifiers, names, pictures and formatting.
//
// Reading a locale's names and pictures from ICU takes about a millisecond,
// so each thread keeps what it has read, per locale, for later calls.
#include "platform/Locale.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <map>
#include <memory>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/DatePicture.h"
#include "platform/LocalTime.h"

namespace {

using Symbols = icu::DateFormatSymbols;
using DayNames = std::array<std::string, 7>;

// Everything the library asks of one locale, in code page 1251.
struct LocaleData {
  PictureSymbols symbols;   // names as dates use them; stand-alone months
  DayNames standAloneDays;  // 0 = Sunday
  DayNames standAloneAbbrevDays;
  std::string language;  // in the language itself
  std::string englishLanguage;
  std::string shortDate;  // pictures
  std::string longDate;
  std::string timeFormat;
};

std::optional<icu::Locale> LocaleForId(uint32_t lcid) {
  // ICU maps 0 to its root locale; the library means the user's own.
  if (lcid == 0) return icu::Locale::getDefault();
  char name[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uloc_getLocaleForLCID(lcid, name, sizeof name, &status);
  if (U_FAILURE(status) || length <= 0 || length >= int32_t{sizeof name}) {
    return std::nullopt;
  }
  return icu::Locale(name);
}

std::string To1251(const icu::UnicodeString& text) {
  return Utf16To1251(std::u16string_view(text.getBuffer(), text.length()));
}

// Copies N of ICU's names, from index `first`, into `out`; names ICU lacks
// stay empty.
template <std::size_t N>
void CopyNames(const icu::UnicodeString* names, int32_t count, int32_t first,
               std::array<std::string, N>& out) {
  for (std::size_t i = 0; i < N; ++i) {
    const int32_t index = first + static_cast<int32_t>(i);
    out[i] = names != nullptr && index < count ? To1251(names[index])
                                               : std::string();
  }
}

// Weekday and month names, era and AM/PM markers. ICU's weekdays start at
// index 1 with Sunday, so index 1 is wDayOfWeek 0.
bool LoadNames(const icu::Locale& locale, LocaleData& data) {
  UErrorCode status = U_ZERO_ERROR;
  const Symbols source(locale, status);
  if (U_FAILURE(status)) return false;
  PictureSymbols& out = data.symbols;
  int32_t n = 0;
  const icu::UnicodeString* names = nullptr;
  names = source.getWeekdays(n, Symbols::FORMAT, Symbols::WIDE);
  CopyNames(names, n, 1, out.dayNames);
  names = source.getWeekdays(n, Symbols::FORMAT, Symbols::ABBREVIATED);
  CopyNames(names, n, 1, out.abbrevDayNames);
  names = source.getWeekdays(n, Symbols::STANDALONE, Symbols::WIDE);
  CopyNames(names, n, 1, data.standAloneDays);
  names = source.getWeekdays(n, Symbols::STANDALONE, Symbols::ABBREVIATED);
  CopyNames(names, n, 1, data.standAloneAbbrevDays);
  names = source.getMonths(n, Symbols::STANDALONE, Symbols::WIDE);
  CopyNames(names, n, 0, out.monthNames);
  names = source.getMonths(n, Symbols::STANDALONE, Symbols::ABBREVIATED);
  CopyNames(names, n, 0, out.abbrevMonthNames);
  names = source.getMonths(n, Symbols::FORMAT, Symbols::WIDE);
  CopyNames(names, n, 0, out.monthNamesInDate);
  names = source.getMonths(n, Symbols::FORMAT, Symbols::ABBREVIATED);
  CopyNames(names, n, 0, out.abbrevMonthNamesInDate);
  names = source.getEras(n);
  out.era = n > 1 ? To1251(names[1]) : std::string();
  names = source.getAmPmStrings(n);
  out.am = n > 0 ? To1251(names[0]) : std::string();
  out.pm = n > 1 ? To1251(names[1]) : std::string();
  return true;
}

// The picture-language field for a run of one ICU pattern letter; empty for
// fields the picture language has no counterpart for (time zones and such).
std::u16string PictureField(char16_t letter, int count) {
  auto repeat = [](char16_t ch, int n) { return std::u16string(n, ch); };
  const int upToTwo = count < 2 ? count : 2;
  switch (letter) {
    case u'y':
    case u'Y':
    case u'u':
    case u'r':
      return count == 2 ? u"yy" : u"yyyy";
    case u'M':
    case u'L':
      return repeat(u'M', count < 4 ? count : 4);
    case u'd':
      return repeat(u'd', upToTwo);
    case u'E':
    case u'c':
    case u'e':
      return count >= 4 ? u"dddd" : u"ddd";
    case u'G':
      return u"gg";
    case u'h':
    case u'K':
      return repeat(u'h', upToTwo);
    case u'H':
    case u'k':
      return repeat(u'H', upToTwo);
    case u'm':
      return repeat(u'm', upToTwo);
    case u's':
      return repeat(u's', upToTwo);
    case u'a':
    case u'b':
    case u'B':
      return u"tt";
    default:
      return std::u16string();
  }
}

bool IsAsciiLetter(char16_t ch) {
  return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

// Rewrites an ICU date pattern in the picture language. Both quote literal
// text the same way, so quotes are copied; the thin spaces ICU puts before
// AM/PM become plain spaces, which code page 1251 has.
std::string PictureFromPattern(const icu::UnicodeString& pattern) {
  const std::u16string_view text(pattern.getBuffer(), pattern.length());
  std::u16string picture;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size();) {
    const char16_t ch = text[i];
    if (ch == u'\'') quoted = !quoted;
    if (quoted || !IsAsciiLetter(ch)) {
      picture += (ch == u'\u202F' || ch == u'\u2009') ? u' ' : ch;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == ch) ++end;
    picture += PictureField(ch, static_cast<int>(end - i));
    i = end;
  }
  return Utf16To1251(picture);
}

// The date and time pictures: "yMd" is the short date, "j" the hour as the
// locale prefers it (12 or 24).
bool LoadPictures(const icu::Locale& locale, LocaleData& data) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  auto picture = [&](const char16_t* skeleton) {
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString(skeleton), status);
    return PictureFromPattern(pattern);
  };
  if (U_FAILURE(status)) return false;
  data.shortDate = picture(u"yMd");
  data.longDate = picture(u"yMMMMEEEEd");
  data.timeFormat = picture(u"jms");
  return U_SUCCESS(status);
}

std::unique_ptr<LocaleData> LoadLocaleData(const icu::Locale& locale) {
  auto data = std::make_unique<LocaleData>();
  if (!LoadNames(locale, *data) || !LoadPictures(locale, *data)) return nullptr;
  icu::UnicodeString name;
  data->language = To1251(locale.getDisplayLanguage(locale, name));
  data->englishLanguage =
      To1251(locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
  return data;
}

// The data of a locale identifier, read once per thread; null for an
// identifier ICU does not know or a locale ICU cannot describe.
const LocaleData* DataForId(uint32_t lcid) {
  const std::optional<icu::Locale> locale = LocaleForId(lcid);
  if (!locale) return nullptr;
  thread_local std::map<std::string, std::unique_ptr<LocaleData>> cache;
  std::unique_ptr<LocaleData>& entry = cache[locale->getName()];
  if (!entry) entry = LoadLocaleData(*locale);
  return entry.get();
}

std::optional<std::string> NonEmpty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// The name for a weekday (Monday first) or month code; nothing for others.
std::optional<std::string> NameForCode(const LocaleData& data, uint32_t code) {
  auto in = [code](uint32_t first, uint32_t count) {
    return code >= first && code < first + count;
  };
  // Codes count weekdays from Monday, the tables from Sunday.
  const auto sundayBased = [](uint32_t monday) { return (monday + 1) % 7; };
  if (in(LOCALE_SDAYNAME1, 7)) {
    return data.standAloneDays[sundayBased(code - LOCALE_SDAYNAME1)];
  }
  if (in(LOCALE_SABBREVDAYNAME1, 7)) {
    return data
        .standAloneAbbrevDays[sundayBased(code - LOCALE_SABBREVDAYNAME1)];
  }
  if (in(LOCALE_SMONTHNAME1, 12)) {
    return data.symbols.monthNames[code - LOCALE_SMONTHNAME1];
  }
  if (in(LOCALE_SABBREVMONTHNAME1, 12)) {
    return data.symbols.abbrevMonthNames[code - LOCALE_SABBREVMONTHNAME1];
  }
  return std::nullopt;
}

}  // namespace

std::string LocaleNameForId(uint32_t lcid) {
  const std::optional<icu::Locale> locale = LocaleForId(lcid);
  return locale ? locale->getName() : std::string();
}

std::optional<std::string> GetLocaleInfo1251(uint32_t lcid, uint32_t code) {
  const LocaleData* data = DataForId(lcid);
  if (data == nullptr) return std::nullopt;
  switch (code) {
    case LOCALE_SLANGUAGE:
      return NonEmpty(data->language);
    case LOCALE_SENGLANGUAGE:
      return NonEmpty(data->englishLanguage);
    case LOCALE_SSHORTDATE:
      return data->shortDate;
    case LOCALE_SLONGDATE:
      return data->longDate;
    case LOCALE_STIMEFORMAT:
      return data->timeFormat;
    default:
      return NameForCode(*data, code);
  }
}

std::optional<std::string> FormatDate1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time) {
  const SystemTime date = time != nullptr ? *time : LocalNow();
  if (!IsValidDate(date)) return std::nullopt;
  const LocaleData* data = DataForId(lcid);
  if (data == nullptr) return std::nullopt;
  const char* chosen = picture != nullptr ? picture : data->shortDate.c_str();
  return FormatDatePicture(chosen, date, data->symbols);
}

std::optional<std::string> FormatTime1251(uint32_t lcid, const char* picture,
                                          const SystemTime* time) {
  const SystemTime clock = time != nullptr ? *time : LocalNow();
  if (!IsValidTime(clock)) return std::nullopt;
  const LocaleData* data = DataForId(lcid);
  if (data == nullptr) return std::nullopt;
  const char* chosen = picture != nullptr ? picture : data->timeFormat.c_str();
  return FormatTimePicture(chosen, clock, data->symbols);
}
