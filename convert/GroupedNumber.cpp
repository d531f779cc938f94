// Decimal digits grouped by threes with a separator: 1234567 as "1,234,567".
//
// The text is laid out in a scratch area as the first group (the digits
// left over by the groups of three, possibly none) and every group of three,
// each followed by the separator; then every byte of the separator is
// trimmed from both ends, which drops the separator after the last group and
// the one after an empty first group. The separator may be this string's own
// text.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "string/LibString.h"

namespace {

// The decimal digits of the magnitude, written backwards to end at `end`.
char* DigitsBackwards(char* end, uint64_t value) {
  // 32-bit division is the quicker one once the value fits.
  for (; value > UINT32_MAX; value /= 10) {
    *--end = static_cast<char>('0' + value % 10);
  }
  uint32_t small = static_cast<uint32_t>(value);
  do {
    *--end = static_cast<char>('0' + small % 10);
    small /= 10;
  } while (small != 0);
  return end;
}

// The three decimal digits of every number from 000 to 999.
constexpr auto kTriples = [] {
  std::array<char, 3000> triples{};
  for (int n = 0; n < 1000; ++n) {
    triples[3 * n] = static_cast<char>('0' + n / 100);
    triples[3 * n + 1] = static_cast<char>('0' + n / 10 % 10);
    triples[3 * n + 2] = static_cast<char>('0' + n % 10);
  }
  return triples;
}();

// Strips the bytes of `set` from both ends of text[0..length); returns the
// new length (the text is moved to the front).
size_t TrimSet(char* text, size_t length, const char* set, size_t setLength) {
  // A 256-bit set: cheaper to clear than a byte per value.
  uint64_t member[4] = {};
  for (size_t i = 0; i < setLength; ++i) {
    const auto ch = static_cast<unsigned char>(set[i]);
    member[ch >> 6] |= uint64_t{1} << (ch & 63);
  }
  auto has = [&member](char c) {
    const auto ch = static_cast<unsigned char>(c);
    return (member[ch >> 6] >> (ch & 63) & 1) != 0;
  };
  size_t start = 0;
  while (start < length && has(text[start])) {
    ++start;
  }
  size_t end = length;
  while (end > start && has(text[end - 1])) {
    --end;
  }
  std::memmove(text, text + start, end - start);
  return end - start;
}

}  // namespace

namespace {

// The number of decimal digits of the value: the bit width's estimate,
// corrected by one comparison.
int DecimalDigits(uint64_t value) {
  static constexpr auto kPowers = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  // value | 1 has as many digits (an even value is no power of ten less
  // one) and makes 0 count one digit.
  const uint64_t odd = value | 1;
  const int estimate = (std::bit_width(odd) * 1233) >> 12;  // log10(2)
  return estimate + (odd >= kPowers[estimate] ? 1 : 0);
}

// Every whole group of three digits as the four bytes it takes with the
// separator in front, the separator's byte left 0: one store a group.
constexpr auto kGroupWords = [] {
  std::array<uint32_t, 1000> words{};
  for (int n = 0; n < 1000; ++n) {
    for (int i = 1; i <= 3; ++i) {
      const uint32_t digit = kTriples[3 * n + i - 1];
      const int byte = std::endian::native == std::endian::little ? i : 3 - i;
      words[n] |= digit << (8 * byte);
    }
  }
  return words;
}();

// Puts one whole group with the separator in front of it before `p`;
// returns the new start.
char* PutGroup(char* p, unsigned group, char separator) {
  const int shift = std::endian::native == std::endian::little ? 0 : 24;
  const uint32_t word = kGroupWords[group] |
                        uint32_t{static_cast<unsigned char>(separator)} << shift;
  p -= 4;
  std::memcpy(p, &word, 4);
  return p;
}

}  // namespace

LibString LibString::AssignGrouped(uint64_t magnitude, bool negative,
                                   char separator) {
  // Written backwards straight into the string's block: a separator before
  // every whole group of three, the sign before the first group.
  const int digits = DecimalDigits(magnitude);
  const int length = (negative ? 1 : 0) + digits + (digits - 1) / 3;
  char* p = PrepareLength(length) + length;
  // 32-bit division is the quicker one once the value fits.
  uint64_t value = magnitude;
  for (; value > UINT32_MAX; value /= 1000) {
    p = PutGroup(p, static_cast<unsigned>(value % 1000), separator);
  }
  auto small = static_cast<uint32_t>(value);
  for (; small >= 1000; small /= 1000) p = PutGroup(p, small % 1000, separator);
  // The first group: its digits without leading zeros.
  // Fixed-size copies: a loop of one to three bytes becomes a call.
  const char* first = &kTriples[3 * small];
  if (small >= 100) {
    p -= 3;
    std::memcpy(p, first, 3);
  } else if (small >= 10) {
    p -= 2;
    std::memcpy(p, first + 1, 2);
  } else {
    *--p = first[2];
  }
  if (negative) p[-1] = '-';
  return *this;
}

LibString LibString::FormatGrouped(uint32_t low, uint32_t high,
                                   const char* separator, int mode) {
  // Mode 0 counts the high word in milliards, any other mode in units of 2^32.
  const int64_t value =
      mode == 0 ? static_cast<int64_t>(high * 1000000000ULL + low)
                : static_cast<int64_t>((uint64_t{high} << 32) | low);
  const bool negative = value < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value)
                                      : static_cast<uint64_t>(value);
  // One separator byte that is no digit, the common case: trimming leaves
  // exactly one between groups, so the text is written backwards in one
  // pass, a separator after every third digit.
  if (separator != nullptr && separator[0] != '\0' && separator[1] == '\0' &&
      !(separator[0] >= '0' && separator[0] <= '9')) {
    return AssignGrouped(magnitude, negative, separator[0]);
  }
  char digitArea[24];
  char* const digitsEnd = digitArea + sizeof digitArea;
  const char* const digits = DigitsBackwards(digitsEnd, magnitude);
  const int digitCount = static_cast<int>(digitsEnd - digits);
  const size_t sepLength = separator != nullptr ? std::strlen(separator) : 0;
  const int sepCount = sepLength != 0 ? 1 + digitCount / 3 : 0;
  // Laid out on the stack, or for a long separator on the heap; the
  // separator may be this string's own text, which Assign copes with.
  const size_t laidOut = 1 + static_cast<size_t>(digitCount) +
                         sepLength * static_cast<size_t>(sepCount);
  char small[64];
  std::unique_ptr<char[]> large;
  char* const area = laidOut <= sizeof small
                         ? small
                         : (large.reset(new char[laidOut]), large.get());

  char* out = area;
  if (negative) *out++ = '-';
  char* const text = out;
  int group = digitCount % 3;  // the first group's size, then threes
  for (const char* d = digits; d != digitsEnd || sepCount != 0;) {
    // Pieces of a few bytes: plain copies beat calls to memcpy here.
    for (int k = 0; k < group; ++k) *out++ = *d++;
    group = 3;
    if (sepLength == 1) {
      *out++ = *separator;
    } else if (sepLength != 0) {
      std::memcpy(out, separator, sepLength);
      out += sepLength;
    }
    if (d == digitsEnd) break;
  }
  size_t length = static_cast<size_t>(out - text);
  if (sepLength != 0) length = TrimSet(text, length, separator, sepLength);
  const size_t total = static_cast<size_t>(text - area) + length;
  // Nothing left (a separator of digits trims them all) is the empty string.
  if (total > INT32_MAX) throw std::bad_alloc();
  Assign(area, static_cast<int>(total));
  return *this;
}
