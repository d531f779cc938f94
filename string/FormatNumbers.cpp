// The numeric conversions of the printf-style writer (see FormatNumbers.h).
#include "string/FormatNumbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "charset/HexPairs.h"

namespace {

// An integer argument as a sign and a magnitude in the conversion's type.
struct IntegerValue {
  uint64_t magnitude;
  bool negative;
};

IntegerValue IntegerValueOf(const FormatSpec& spec, FormatArgument argument,
                            int64_t value) {
  const bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
  const bool narrow = spec.prefix == FormatPrefix::kNarrow;
  if (argument == FormatArgument::kInt) {
    const int taken = static_cast<int>(value);
    if (!isSigned) {
      return {narrow ? static_cast<unsigned short>(taken)
                     : static_cast<unsigned>(taken),
              false};
    }
    value = narrow ? static_cast<short>(taken) : taken;
  } else if (!isSigned) {
    return {static_cast<uint64_t>(value), false};
  }
  const uint64_t bits = static_cast<uint64_t>(value);
  return value < 0 ? IntegerValue{0 - bits, true} : IntegerValue{bits, false};
}

// Writes the digits of `value` backwards so that they end at `end`; returns
// where they start. Zero gives one digit. Each base has its own loop so that
// the compiler turns the division into a multiplication or a shift.
template <unsigned kBase, typename Unsigned>
char* DigitsBackwards(char* end, Unsigned value, const char* digits) {
  do {
    *--end = digits[value % kBase];
    value /= kBase;
  } while (value != 0);
  return end;
}

// Decimal digits two at a time, from a table of the pairs 00 to 99.
template <typename Unsigned>
char* DecimalBackwards(char* end, Unsigned value) {
  // clang-format off
  static constexpr char kPairs[] =
      "00010203040506070809" "10111213141516171819" "20212223242526272829"
      "30313233343536373839" "40414243444546474849" "50515253545556575859"
      "60616263646566676869" "70717273747576777879" "80818283848586878889"
      "90919293949596979899";
  // clang-format on
  while (value >= 100) {
    const unsigned pair = static_cast<unsigned>(value % 100);
    value /= 100;
    end -= 2;
    std::memcpy(end, &kPairs[2 * pair], 2);
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, &kPairs[2 * value], 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// Hexadecimal digits a byte at a time, from a table of the pairs; the
// leading zero of the first pair is left out.
char* HexBackwards(char* end, uint64_t value,
                   const HexPairTable& pairs) {
  while (value > 0xFF) {
    end -= 2;
    std::memcpy(end, &pairs[2 * (value & 0xFF)], 2);
    value >>= 8;
  }
  if (value > 0xF) {
    end -= 2;
    std::memcpy(end, &pairs[2 * value], 2);
  } else {
    *--end = pairs[2 * value + 1];
  }
  return end;
}

char* DigitsBackwards(char* end, uint64_t value, char conversion) {
  switch (conversion) {
    case 'o':
      return DigitsBackwards<8>(end, value, "01234567");
    case 'x':
      return HexBackwards(end, value, kLowerHexPairs);
    case 'X':
      return HexBackwards(end, value, kUpperHexPairs);
    default:
      if (value <= UINT32_MAX) {  // 32-bit division is the faster one
        return DecimalBackwards(end, static_cast<uint32_t>(value));
      }
      return DecimalBackwards(end, value);
  }
}

// The sign or the 0x / 0X in front of the digits; returns its length.
int PrefixOf(const FormatSpec& spec, const IntegerValue& value,
             char (&prefix)[2]) {
  const char conversion = spec.conversion;
  if (conversion == 'd' || conversion == 'i') {
    const char sign = value.negative   ? '-'
                      : spec.plusSign  ? '+'
                      : spec.spaceSign ? ' '
                                       : '\0';
    prefix[0] = sign;
    return sign != '\0' ? 1 : 0;
  }
  if ((conversion == 'x' || conversion == 'X') && spec.alternateCount > 0 &&
      value.magnitude != 0) {
    prefix[0] = '0';
    prefix[1] = conversion;
    return 2;
  }
  return 0;
}

// Powers of ten up to 10^9: the most places FixedDigits writes, and the
// bounds of a 32-bit value's digit counts.
constexpr uint64_t kPowersOfTen[] = {1,         10,         100,
                                     1000,      10000,      100000,
                                     1000000,   10000000,   100000000,
                                     1000000000};
// How many digits `value` has in the conversion's base (1 for 0).
int CountDigits(uint32_t value, char conversion) {
  // value | 1 has as many digits as value (no power of the base above 1 is
  // odd) and gives 0 its one digit.
  const uint32_t odd = value | 1u;
  const int bits = std::bit_width(odd);
  switch (conversion) {
    case 'o':
      return (bits + 2) / 3;
    case 'x':
    case 'X':
      return (bits + 3) / 4;
    default: {
      // bits * log10(2), rounded down, is the count or one less.
      const int guess = bits * 1233 >> 12;
      return guess + (guess < 10 && odd >= kPowersOfTen[guess] ? 1 : 0);
    }
  }
}

// Conversions up to this long are written in one piece by WriteInteger.
constexpr int64_t kShortConversion = 64;

struct IntegerPrefix {
  const char* text;
  int length;
};

// Writes the pieces of an integer conversion at `out`: spaces, the sign or
// 0x, zeros, the digits, spaces. Byte loops: the pieces are a few bytes.
void WriteInteger(char* out, int64_t spacesBefore, IntegerPrefix prefix,
                  int64_t zeros, const char* digits, int64_t digitCount,
                  int64_t spacesAfter) {
  for (int64_t i = 0; i < spacesBefore; ++i) *out++ = ' ';
  for (int i = 0; i < prefix.length; ++i) *out++ = prefix.text[i];
  for (int64_t i = 0; i < zeros; ++i) *out++ = '0';
  for (int64_t i = 0; i < digitCount; ++i) *out++ = digits[i];
  for (int64_t i = 0; i < spacesAfter; ++i) *out++ = ' ';
}

}  // namespace

void PutInteger(FormatSink& sink, const FormatSpec& spec,
                FormatArgument argument, int64_t raw) {
  if (ExceedsConversionLength(spec, true)) return sink.Fail();
  const IntegerValue value = IntegerValueOf(spec, argument, raw);
  // The commonest forms, no precision, sign flag or #, and either no width
  // or zeros to fill it ("%d", "%08X"): the sign, the zeros and the digits
  // go straight to their place.
  if ((spec.width == 0 || spec.zeroPad) && !spec.hasPrecision &&
      !spec.plusSign && !spec.spaceSign && spec.alternateCount == 0 &&
      value.magnitude <= UINT32_MAX) {
    const FormatField field = FieldOf(spec);
    const auto magnitude = static_cast<uint32_t>(value.magnitude);
    const int sign = value.negative ? 1 : 0;
    const int count = sign + CountDigits(magnitude, spec.conversion);
    // Left alignment pads with spaces behind instead: not this way.
    const int64_t zeros = std::max<int64_t>(field.width - count, 0);
    const int64_t total = count + zeros;
    char* out = (zeros == 0 || !field.left) && total <= kShortConversion
                    ? sink.Claim(static_cast<size_t>(total))
                    : nullptr;
    if (out != nullptr) {
      if (sign != 0) *out = '-';
      if (zeros != 0) std::memset(out + sign, '0', static_cast<size_t>(zeros));
      DigitsBackwards(out + total, magnitude, spec.conversion);
      return;
    }
  }
  // A precision is the least number of digits; a precision of 0 prints no
  // digit for 0. A negative precision counts as none.
  const bool hasPrecision = spec.hasPrecision && spec.precision >= 0;
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  const char* digits = end;
  if (value.magnitude != 0 || !hasPrecision || spec.precision != 0) {
    digits = DigitsBackwards(end, value.magnitude, spec.conversion);
  }
  const int64_t digitCount = end - digits;
  int64_t zeros =
      hasPrecision ? std::max<int64_t>(spec.precision - digitCount, 0) : 0;
  // # with o makes the first digit a 0.
  if (spec.conversion == 'o' && spec.alternateCount > 0 && zeros == 0 &&
      (digitCount == 0 || *digits != '0')) {
    zeros = 1;
  }
  char prefix[2];
  const int prefixLength = PrefixOf(spec, value, prefix);

  const FormatField field = FieldOf(spec);
  int64_t padding = field.width - (prefixLength + zeros + digitCount);
  // The 0 flag pads between the sign and the digits, unless a precision or
  // left alignment is asked for.
  if (spec.zeroPad && !hasPrecision && !field.left && padding > 0) {
    zeros += padding;
    padding = 0;
  }
  if (padding < 0) padding = 0;
  const int64_t total = padding + prefixLength + zeros + digitCount;
  // A short conversion that fits goes straight into the area in one piece.
  if (total <= kShortConversion) {
    if (char* out = sink.Claim(static_cast<size_t>(total))) {
      return WriteInteger(out, field.left ? 0 : padding,
                          {prefix, prefixLength}, zeros, digits, digitCount,
                          field.left ? padding : 0);
    }
  }
  if (!field.left) sink.PutRepeated(' ', padding);
  sink.Put(prefix, static_cast<size_t>(prefixLength));
  sink.PutRepeated('0', zeros);
  sink.Put(digits, static_cast<size_t>(digitCount));
  if (field.left) sink.PutRepeated(' ', padding);
}

int WriteBareInteger(char* out, char conversion, int value) {
  const bool isSigned = conversion == 'd' || conversion == 'i';
  const bool negative = isSigned && value < 0;
  const uint32_t magnitude =
      negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char* p = out;
  if (negative) *p++ = '-';
  // The digits are written backwards straight to their place.
  p += CountDigits(magnitude, conversion);
  DigitsBackwards(p, magnitude, conversion);
  return static_cast<int>(p - out);
}

namespace {

// Appends the decimal digits of a non-negative value.
char* AppendNumber(char* out, char* end, int64_t value) {
  return std::to_chars(out, end, value).ptr;
}

// Builds the snprintf format of one real conversion: its flags, width
// and precision.
void BuildRealFormat(const FormatSpec& spec, char (&out)[64]) {
  char* p = out;
  char* const end = out + sizeof out - 1;
  const FormatField field = FieldOf(spec);
  *p++ = '%';
  if (field.left) *p++ = '-';
  if (spec.plusSign) *p++ = '+';
  if (spec.spaceSign) *p++ = ' ';
  if (spec.zeroPad) *p++ = '0';
  if (spec.alternateCount > 0) *p++ = '#';
  if (field.width > 0) p = AppendNumber(p, end, field.width);
  if (spec.hasPrecision && spec.precision >= 0) {
    *p++ = '.';
    p = AppendNumber(p, end, spec.precision);
  }
  *p++ = spec.conversion;
  *p = '\0';
}

constexpr int kMostFixedPlaces = 9;

// %f of a magnitude with at most 9 places whose scaled value fits 64 bits,
// by exact integer arithmetic: the double is m * 2^e, so m * 10^places * 2^e
// is rounded to an integer (half to even, as the C library rounds the exact
// value) and written with the point `places` digits from the right. False,
// writing nothing, for any other value (also infinities and NaN).
bool FixedDigits(double magnitude, int places, char* out, char* end,
                 char** written) {
  if (places > kMostFixedPlaces ||
      !(magnitude * static_cast<double>(kPowersOfTen[places]) < 1.8e19)) {
    return false;
  }
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t m = biased == 0 ? fraction : fraction | uint64_t{1} << 52;
  const int e = biased == 0 ? -1074 : biased - 1075;
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(m) * kPowersOfTen[places];
  uint64_t rounded = 0;
  if (e >= 0) {
    rounded = static_cast<uint64_t>(scaled << e);
  } else if (e > -128) {
    const int shift = -e;
    const unsigned __int128 quotient = scaled >> shift;
    const unsigned __int128 rest = scaled - (quotient << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1)
                                   << (shift - 1);
    rounded = static_cast<uint64_t>(quotient);
    if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  }  // else below 2^-127 scaled: rounds to 0
  const uint64_t whole = rounded / kPowersOfTen[places];
  uint64_t part = rounded % kPowersOfTen[places];
  char* p = std::to_chars(out, end, whole).ptr;
  if (places > 0) {
    if (end - p < places + 1) return false;
    *p = '.';
    for (int i = places; i > 0; --i, part /= 10) {
      p[i] = static_cast<char>('0' + part % 10);
    }
    p += places + 1;
  }
  *written = p;
  return true;
}

// The digits of a real without its sign, through std::to_chars, which
// rounds exactly as the C library does and is much quicker; false when the
// text does not fit `out` (long %f texts and large precisions).
bool RealDigits(double magnitude, const FormatSpec& spec, char* out, char* end,
                char** written) {
  const int precision =
      spec.hasPrecision && spec.precision >= 0 ? spec.precision : 6;
  const char lower = static_cast<char>(spec.conversion | 0x20);
  if (lower == 'f' && FixedDigits(magnitude, precision, out, end, written)) {
    return true;
  }
  const std::chars_format style = lower == 'e'   ? std::chars_format::scientific
                                  : lower == 'f' ? std::chars_format::fixed
                                                 : std::chars_format::general;
  const std::to_chars_result result =
      std::to_chars(out, end, magnitude, style, precision);
  if (result.ec != std::errc()) return false;
  if (spec.conversion == 'E' || spec.conversion == 'G') {
    for (char* p = out; p != result.ptr; ++p) {
      if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    }
  }
  *written = result.ptr;
  return true;
}

// A real without the # flag, written like the C library writes it: the
// sign, then zeros after it with the 0 flag (never for inf and nan), or
// spaces in front or behind. False when RealDigits cannot take it.
bool PutRealDirectly(FormatSink& sink, const FormatSpec& spec, double value) {
  if (spec.alternateCount > 0) return false;  // rare: left to snprintf
  char digits[80];
  char* end = nullptr;
  if (!RealDigits(std::fabs(value), spec, digits, digits + sizeof digits,
                  &end)) {
    return false;
  }
  const char sign = std::signbit(value) ? '-'
                    : spec.plusSign     ? '+'
                    : spec.spaceSign    ? ' '
                                        : '\0';
  const int64_t signLength = sign != '\0' ? 1 : 0;
  const int64_t length = end - digits;
  const FormatField field = FieldOf(spec);
  int64_t padding = field.width - signLength - length;
  int64_t zeros = 0;
  if (spec.zeroPad && !field.left && std::isfinite(value)) {
    zeros = padding;
    padding = 0;
  }
  if (!field.left) sink.PutRepeated(' ', padding);
  sink.Put(&sign, static_cast<size_t>(signLength));
  sink.PutRepeated('0', zeros);
  sink.Put(digits, static_cast<size_t>(length));
  if (field.left) sink.PutRepeated(' ', padding);
  return true;
}

}  // namespace

void PutReal(FormatSink& sink, const FormatSpec& spec, double value) {
  // A field this large is refused before the C library pads it.
  if (ExceedsConversionLength(spec, true)) return sink.Fail();
  if (PutRealDirectly(sink, spec, value)) return;
  char format[64];
  BuildRealFormat(spec, format);
  char small[128];
  const int length = std::snprintf(small, sizeof small, format, value);
  if (length < 0) return sink.Fail();
  if (static_cast<size_t>(length) < sizeof small) {
    return sink.Put(small, static_cast<size_t>(length));
  }
  std::vector<char> large(static_cast<size_t>(length) + 1);
  std::snprintf(large.data(), large.size(), format, value);
  sink.Put(large.data(), static_cast<size_t>(length));
}
