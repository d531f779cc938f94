// Byte buffers as hexadecimal: plain ("41420D0A43") or mixed, where printable
// bytes stand as themselves and control bytes as hex set off by spaces
// ("'AB 0D 0A 'C" with the prefix "'" marking each printable run).
#include <cstdio>
#include <string>

#include "string/LibString.h"

namespace {

// Bytes below 0x20 are control bytes; 0x7F and everything above 0x7F print.
bool IsControlByte(unsigned char byte) { return byte < 0x20; }

std::string HexByte(unsigned char byte) {
  char digits[3];
  std::snprintf(digits, sizeof digits, "%.2X", byte);
  return digits;
}

// The piece of a mixed dump for the byte at `index`.
std::string MixedPiece(const unsigned char* bytes, int index,
                       const char* prefix) {
  const unsigned char byte = bytes[index];
  const bool control = IsControlByte(byte);
  const bool afterControl = index > 0 && IsControlByte(bytes[index - 1]);
  std::string piece;
  if (index > 0 && (control || afterControl)) piece += ' ';
  if (control) return piece + HexByte(byte);
  if (prefix != nullptr && (index == 0 || afterControl)) piece += prefix;
  return piece + static_cast<char>(byte);
}

}  // namespace

LibString LibString::FormatHex(const void* data, int count, int mixed,
                               const char* prefix) {
  Empty();
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string dump;
  for (int index = 0; bytes != nullptr && index < count; ++index) {
    dump +=
        mixed != 0 ? MixedPiece(bytes, index, prefix) : HexByte(bytes[index]);
  }
  // Append keeps bytes exactly, even a 0x80-0xFF byte shown as itself.
  Append(dump.data(), static_cast<int>(dump.size()));
  return *this;
}
