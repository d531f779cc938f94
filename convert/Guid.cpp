// GUID records as braced upper-case hexadecimal text, written by table.
#include "convert/Guid.h"

#include <cstdint>
#include <cstring>

#include "charset/HexPairs.h"

namespace {

// The kBytes bytes of `value`, most significant first, as digit pairs: one
// two-byte copy from the table a byte, unrolled.
template <int kBytes>
char* PutHex(char* out, uint32_t value) {
  for (int i = 0; i < kBytes; ++i) {
    const unsigned byte = (value >> (8 * (kBytes - 1 - i))) & 0xFF;
    std::memcpy(out + 2 * i, &kUpperHexPairs[2 * byte], 2);
  }
  return out + 2 * kBytes;
}

}  // namespace

LibString FormatGuid(GuidRecord guid) {
  // Written straight into the result's block: a text written on the stack
  // and then measured and copied would be read back at once, before its
  // small stores have settled.
  constexpr int kGuidLength = 38;
  LibString result(' ', kGuidLength);
  char* out = result.PrepareLength(kGuidLength);
  *out++ = '{';
  out = PutHex<4>(out, guid.Data1);
  *out++ = '-';
  out = PutHex<2>(out, guid.Data2);
  *out++ = '-';
  out = PutHex<2>(out, guid.Data3);
  *out++ = '-';
  out = PutHex<1>(out, guid.Data4[0]);
  out = PutHex<1>(out, guid.Data4[1]);
  *out++ = '-';
  for (int i = 2; i < 8; ++i) out = PutHex<1>(out, guid.Data4[i]);
  *out = '}';
  return result;
}
