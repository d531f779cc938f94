// Reading a run of decimal digits at a text cursor: the one reader behind
// format widths and precisions, scan directive numbers and numeric sort keys.
// Only the ASCII digits 0-9 count; a sign is for the caller to handle.
// Inline, because the formatter reads a width for every conversion.
#pragma once

#include <climits>
#include <cstdint>

// Reads the run of digits 0-9 at *cursor and moves the cursor past the whole
// run; returns its value, or `limit` when the value exceeds `limit` (the rest
// of the run is consumed all the same). An empty run gives 0 and leaves the
// cursor where it was.
inline uint64_t ReadDecimalDigits(const char** cursor, uint64_t limit) {
  const char* p = *cursor;
  uint64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    const bool over = digit > limit || value > (limit - digit) / 10;
    value = over ? limit : value * 10 + digit;
  }
  *cursor = p;
  return value;
}

// ReadDecimalDigits saturating at INT_MAX, for widths, precisions and counts.
inline int ReadDecimalInt(const char** cursor) {
  return static_cast<int>(ReadDecimalDigits(cursor, INT_MAX));
}
