// Byte counts as text: "1023 bytes" below 1 KiB, otherwise two decimals and
// the largest binary unit the count reaches ("1.50 Kb", "931.32 Gb").
#include <cstdint>
#include <cstdio>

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

}  // namespace

LibString LibString::FormatSize(uint32_t low, uint32_t high, int language) {
  const int64_t size = static_cast<int64_t>((uint64_t{high} << 32) | low);
  char text[64];
  if (size < 1024) {
    // Negative counts land here too; the text shows the low word alone, read
    // as a signed 32-bit number.
    const char* bytes = language == 0 ? "bytes" : "байт"_cp1251;
    std::snprintf(text, sizeof text, "%d %s", static_cast<int32_t>(low),
                  bytes);
  } else {
    const SizeUnit* unit = kSizeUnits;
    while (size < unit->divisor) ++unit;
    // The unit is chosen before rounding, so 1048575 bytes is "1024.00 Kb".
    std::snprintf(
        text, sizeof text, "%.2f %s",
        static_cast<double>(size) / static_cast<double>(unit->divisor),
        language == 0 ? unit->english : unit->russian);
  }
  Assign(text);
  return *this;
}
