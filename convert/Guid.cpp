// GUID records as braced upper-case hexadecimal text, written by table.
#include "convert/Guid.h"

#include <cstdint>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The `digits` hexadecimal digits of `value`, most significant first.
char* PutHex(char* out, uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    *out++ = kHexDigits[(value >> shift) & 0xF];
  }
  return out;
}

}  // namespace

LibString FormatGuid(GuidRecord guid) {
  char text[40];
  char* out = text;
  *out++ = '{';
  out = PutHex(out, guid.Data1, 8);
  *out++ = '-';
  out = PutHex(out, guid.Data2, 4);
  *out++ = '-';
  out = PutHex(out, guid.Data3, 4);
  *out++ = '-';
  for (int i = 0; i < 8; ++i) {
    if (i == 2) *out++ = '-';
    out = PutHex(out, guid.Data4[i], 2);
  }
  *out++ = '}';
  *out = '\0';
  return LibString(text);
}
