// The "C"-locale strtod on Windows. The run-time's own strtod does not round
// every text correctly, so numbers in range go through std::from_chars
// (correctly rounded, never locale-bound); only a value past the range of
// doubles, which from_chars leaves unconverted, goes to the run-time's
// _strtod_l in the "C" locale for its infinity or zero.
#include "platform/CNumber.h"

#include <locale.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

double ParseDoubleC(const char* text) {
  const char* first = text;
  while (*first == ' ' || (*first >= '\t' && *first <= '\r')) ++first;
  // from_chars takes no '+' sign: it is skipped, as strtod skips it.
  const char* digits = *first == '+' ? first + 1 : first;
  double value = 0;
  const auto [end, error] =
      std::from_chars(digits, digits + std::strlen(digits), value);
  if (error == std::errc()) return value;
  if (error == std::errc::invalid_argument) return 0;
  static const _locale_t cLocale = _create_locale(LC_ALL, "C");
  return _strtod_l(text, nullptr, cLocale);
}
