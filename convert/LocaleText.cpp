// Locale texts of a LibString: language, weekday and month names and dates
// and times by picture, in the locale the string carries (0 = the user's).
// A failure empties the string, which also resets its locale to 0.
#include <cstring>
#include <optional>
#include <string>

#include "platform/Locale.h"
#include "string/LibString.h"

namespace {

enum LocaleTextKind {
  LOCALE_TEXT_INFO = 1,
  LOCALE_TEXT_DATE = 2,
  LOCALE_TEXT_TIME = 3,
};

// The result area holds 256 characters with the terminator.
constexpr int kLocaleTextArea = 256;

// Codes of the weekday names from Monday and the month names from January:
// abbreviated, then full.
constexpr uint32_t kDayCodes[2] = {LOCALE_SABBREVDAYNAME1, LOCALE_SDAYNAME1};
constexpr uint32_t kMonthCodes[2] = {LOCALE_SABBREVMONTHNAME1,
                                     LOCALE_SMONTHNAME1};

// The index modulo count, never negative, so any index lands inside the tables.
uint32_t Wrap(int index, int count) {
  return static_cast<uint32_t>((index % count + count) % count);
}

}  // namespace

LibString LibString::GetLocaleText(int kind, uintptr_t codeOrPicture,
                                   uintptr_t caseFlagOrRecord) {
  const uint32_t locale = GetLocale();
  const auto* picture = reinterpret_cast<const char*>(codeOrPicture);
  const auto* record = reinterpret_cast<const SystemTime*>(caseFlagOrRecord);
  std::optional<std::string> text;
  if (kind == LOCALE_TEXT_INFO) {
    text = GetLocaleInfo1251(locale, static_cast<uint32_t>(codeOrPicture));
  } else if (kind == LOCALE_TEXT_DATE) {
    text = FormatDate1251(locale, picture, record);
  } else if (kind == LOCALE_TEXT_TIME) {
    text = FormatTime1251(locale, picture, record);
  }
  // A text the area cannot hold fails like an unknown locale.
  if (!text || text->size() >= kLocaleTextArea) {
    Empty();
    return *this;
  }
  char* area = PrepareLength(kLocaleTextArea);
  std::memcpy(area, text->data(), text->size());
  SetLength(static_cast<int>(text->size()));
  if (kind == LOCALE_TEXT_INFO) SetCharCase(caseFlagOrRecord != 0, 0);
  return *this;
}

LibString LibString::GetLanguageName(int localized, int upperFirst) {
  const uint32_t code = localized != 0 ? LOCALE_SLANGUAGE : LOCALE_SENGLANGUAGE;
  return GetLocaleText(LOCALE_TEXT_INFO, code, upperFirst != 0);
}

LibString LibString::GetDayName(int day, int full, int upperFirst) {
  const uint32_t code = kDayCodes[full != 0] + Wrap(day, 7);
  return GetLocaleText(LOCALE_TEXT_INFO, code, upperFirst != 0);
}

LibString LibString::GetMonthName(int month, int full, int upperFirst) {
  const uint32_t code = kMonthCodes[full != 0] + Wrap(month, 12);
  return GetLocaleText(LOCALE_TEXT_INFO, code, upperFirst != 0);
}

LibString LibString::FormatDate(const char* picture, const SystemTime* time) {
  return GetLocaleText(LOCALE_TEXT_DATE, reinterpret_cast<uintptr_t>(picture),
                       reinterpret_cast<uintptr_t>(time));
}

LibString LibString::FormatTime(const char* picture, const SystemTime* time) {
  return GetLocaleText(LOCALE_TEXT_TIME, reinterpret_cast<uintptr_t>(picture),
                       reinterpret_cast<uintptr_t>(time));
}
