// The decimal-digit reader (see DecimalDigits.h).
#include "charset/DecimalDigits.h"

#include <climits>

// Accumulates a capped decimal value; ReadDecimalInt reuses it with INT_MAX, so its narrowing cast
// fits.
uint64_t ReadDecimalDigits(const char** cursor, uint64_t limit) {
  const char* p = *cursor;
  uint64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    // Tests before multiplying: limit 25, value 2, digit 6 gives 2 > 19 / 10, hence 25.
    const bool over = digit > limit || value > (limit - digit) / 10;
    value = over ? limit : value * 10 + digit;
  }
  *cursor = p;
  return value;
}

int ReadDecimalInt(const char** cursor) {
  return static_cast<int>(ReadDecimalDigits(cursor, INT_MAX));
}
