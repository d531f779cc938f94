// The "C"-locale strtod on Linux: strtod_l with a locale made once.
#include "platform/CNumber.h"

#include <locale.h>

#include <cstdlib>

double ParseDoubleC(const char* text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text, nullptr, cLocale);
}
