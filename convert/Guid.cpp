// GUID records as braced upper-case hexadecimal text, written by table.
#include "convert/Guid.h"

#include <array>
#include <cstdint>

namespace {

// The two upper-case hexadecimal digits of every byte value.
constexpr auto kHexPairs = [] {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 512> pairs{};
  for (int value = 0; value < 256; ++value) {
    pairs[2 * value] = kDigits[value >> 4];
    pairs[2 * value + 1] = kDigits[value & 0xF];
  }
  return pairs;
}();

// The `bytes` bytes of `value`, most significant first, as digit pairs.
char* PutHex(char* out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    const char* pair = &kHexPairs[2 * ((value >> shift) & 0xFF)];
    out[0] = pair[0];
    out[1] = pair[1];
    out += 2;
  }
  return out;
}

}  // namespace

LibString FormatGuid(GuidRecord guid) {
  char text[40];
  char* out = text;
  *out++ = '{';
  out = PutHex(out, guid.Data1, 4);
  *out++ = '-';
  out = PutHex(out, guid.Data2, 2);
  *out++ = '-';
  out = PutHex(out, guid.Data3, 2);
  *out++ = '-';
  for (int i = 0; i < 8; ++i) {
    if (i == 2) *out++ = '-';
    out = PutHex(out, guid.Data4[i], 1);
  }
  *out++ = '}';
  *out = '\0';
  return LibString(text);
}
