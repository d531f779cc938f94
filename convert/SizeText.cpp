// Byte counts as text: "1023 bytes" below 1 KiB, otherwise two decimals and
// the largest binary unit the count reaches ("1.50 Kb", "931.32 Gb").
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

struct SizeUnit {
  int shift;  // the unit is 2^shift bytes
  const char* english;
  const char* russian;
};

// Largest first: the first unit the count reaches is used.
constexpr SizeUnit kSizeUnits[] = {
    {40, "Tb", "ТБ"_cp1251},
    {30, "Gb", "ГБ"_cp1251},
    {20, "Mb", "МБ"_cp1251},
    {10, "Kb", "КБ"_cp1251},
};

// The count in units of 2^shift with two decimals, as printf's "%.2f"
// writes the double quotient: the count is rounded to a double as the
// conversion rounds it, the quotient by a power of two is then exact, and
// its hundredths are rounded half to even, all in integers.
char* PutHundredths(char* out, char* end, int64_t size, int shift) {
  const auto count = static_cast<uint64_t>(static_cast<double>(size));
  const unsigned __int128 scaled = static_cast<unsigned __int128>(count) * 100;
  auto hundredths = static_cast<uint64_t>(scaled >> shift);
  const auto rest = static_cast<uint64_t>(scaled) & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (hundredths & 1) != 0)) ++hundredths;
  out = std::to_chars(out, end, hundredths / 100).ptr;
  const auto cents = static_cast<unsigned>(hundredths % 100);
  out[0] = '.';
  out[1] = static_cast<char>('0' + cents / 10);
  out[2] = static_cast<char>('0' + cents % 10);
  return out + 3;
}

char* PutWord(char* out, const char* word) {
  *out++ = ' ';
  const size_t length = std::strlen(word);
  std::memcpy(out, word, length);
  return out + length;
}

}  // namespace

LibString LibString::FormatSize(uint32_t low, uint32_t high, int language) {
  const int64_t size = static_cast<int64_t>((uint64_t{high} << 32) | low);
  // The longest text: "-2147483648 " and the Russian byte word.
  char text[40];
  char* const end = text + sizeof text;
  char* out = text;
  if (size < 1024) {
    // Negative counts land here too; the text shows the low word alone, read
    // as a signed 32-bit number.
    out = std::to_chars(out, end, static_cast<int32_t>(low)).ptr;
    out = PutWord(out, language == 0 ? "bytes" : "байт"_cp1251);
  } else {
    const SizeUnit* unit = kSizeUnits;
    while (size < int64_t{1} << unit->shift) ++unit;
    // The unit is chosen before rounding, so 1048575 bytes is "1024.00 Kb".
    out = PutHundredths(out, end, size, unit->shift);
    out = PutWord(out, language == 0 ? unit->english : unit->russian);
  }
  Assign(text, static_cast<int>(out - text));
  return *this;
}
