// Decimal digits grouped by threes with a separator: 1234567 as "1,234,567".
#include <cstdint>
#include <cstdio>
#include <string>

#include "string/LibString.h"

LibString LibString::FormatGrouped(uint32_t low, uint32_t high,
                                   const char* separator, int mode) {
  // Mode 0 counts the high word in milliards, any other mode in units of 2^32.
  const int64_t value =
      mode == 0 ? static_cast<int64_t>(high * 1000000000ULL + low)
                : static_cast<int64_t>((uint64_t{high} << 32) | low);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  const bool negative = digits[0] == '-';
  const std::string number = digits + (negative ? 1 : 0);
  const std::string sep = separator != nullptr ? separator : "";

  // The leading group holds the digits left over by the groups of three.
  const size_t leading = number.size() % 3;
  std::string text = number.substr(0, leading) + sep;
  for (size_t at = leading; at < number.size(); at += 3) {
    text += number.substr(at, 3) + sep;
  }
  // Drops the separator after the last group and the one after an empty
  // leading group.
  if (!sep.empty()) {
    const size_t first = text.find_first_not_of(sep);
    text = first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(sep) + 1 - first);
  }
  Assign(((negative ? "-" : "") + text).c_str());
  return *this;
}
