// Byte buffers as hexadecimal: plain ("41420D0A43") or mixed, where printable
// bytes stand as themselves and control bytes as hex set off by spaces
// ("'AB 0D 0A 'C" with the prefix "'" marking each printable run).
//
// The dump is measured first and written once, straight into a new block;
// the old block is released only afterwards, because the bytes or the prefix
// may be this string's own text.
#include <cstring>

#include "charset/HexPairs.h"
#include "convert/ResultSize.h"
#include "string/BlockRules.h"
#include "string/LibString.h"

namespace {

// Bytes below 0x20 are control bytes; 0x7F and everything above 0x7F print.
bool IsControlByte(unsigned char byte) { return byte < 0x20; }

// One two-byte copy from the table a byte.
char* PutHexByte(char* out, unsigned char byte) {
  std::memcpy(out, &kUpperHexPairs[2 * byte], 2);
  return out + 2;
}

// Length of the mixed dump: two digits per control byte, one character per
// printable byte, a prefix per printable run and a space at every border
// between a control byte and anything after it.
long long MixedLength(const unsigned char* bytes, int count, size_t prefix) {
  long long length = 0;
  bool previousControl = false;
  for (int i = 0; i < count; ++i) {
    const bool control = IsControlByte(bytes[i]);
    if (i > 0 && (control || previousControl)) ++length;
    if (control) {
      length += 2;
    } else {
      if (i == 0 || previousControl) length += static_cast<long long>(prefix);
      ++length;
    }
    previousControl = control;
  }
  return length;
}

char* PutMixed(char* out, const unsigned char* bytes, int count,
               const char* prefix, size_t prefixLength) {
  bool previousControl = false;
  for (int i = 0; i < count; ++i) {
    const unsigned char byte = bytes[i];
    const bool control = IsControlByte(byte);
    if (i > 0 && (control || previousControl)) *out++ = ' ';
    if (control) {
      out = PutHexByte(out, byte);
    } else {
      if ((i == 0 || previousControl) && prefixLength != 0) {
        std::memcpy(out, prefix, prefixLength);
        out += prefixLength;
      }
      *out++ = static_cast<char>(byte);
    }
    previousControl = control;
  }
  return out;
}

}  // namespace

LibString LibString::FormatHex(const void* data, int count, int mixed,
                               const char* prefix) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (bytes == nullptr || count < 0) count = 0;
  const size_t prefixLength = prefix != nullptr ? std::strlen(prefix) : 0;
  const long long length =
      mixed != 0 ? MixedLength(bytes, count, prefixLength) : 2LL * count;
  // The bytes or the prefix may lie in this string: its block is replaced
  // only once the dump is written.
  char* const old =
      TakeResultBlock(*this, AppendedSize(length), {bytes, prefix});
  char* out = m_pszText;
  if (mixed != 0) {
    out = PutMixed(out, bytes, count, prefix, prefixLength);
  } else {
    for (int i = 0; i < count; ++i) out = PutHexByte(out, bytes[i]);
  }
  SetLength(static_cast<int>(out - m_pszText));
  FreeBuffer(old);
  return *this;
}
