// Byte counts as text: "1023 bytes" below 1 KiB, otherwise two decimals and
// the largest binary unit the count reaches ("1.50 Kb", "931.32 Gb").
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

struct SizeUnit {
  int64_t divisor;
  const char* english;
  const char* russian;
};

// Largest first: the first unit the count reaches is used.
constexpr SizeUnit kSizeUnits[] = {
    {int64_t{1} << 40, "Tb", "ТБ"_cp1251},
    {int64_t{1} << 30, "Gb", "ГБ"_cp1251},
    {int64_t{1} << 20, "Mb", "МБ"_cp1251},
    {int64_t{1} << 10, "Kb", "КБ"_cp1251},
};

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
    while (size < unit->divisor) ++unit;
    // The unit is chosen before rounding, so 1048575 bytes is "1024.00 Kb".
    // to_chars rounds the two decimals exactly, as printf's %.2f does.
    const double amount =
        static_cast<double>(size) / static_cast<double>(unit->divisor);
    out = std::to_chars(out, end, amount, std::chars_format::fixed, 2).ptr;
    out = PutWord(out, language == 0 ? unit->english : unit->russian);
  }
  Assign(text, static_cast<int>(out - text));
  return *this;
}
