// Percent-encoding for URLs: the code-page-1251 text is converted to UTF-8
// and every byte of 0x80 and above is written as %XX; 7-bit bytes, reserved
// characters and spaces included, pass through unchanged.
//
// Code page 1251 maps each byte to one character on its own, so the encoded
// form of every byte is worked out once, through the platform's converter,
// and a text is then encoded by table straight into its result block.
#include <array>
#include <cstring>
#include <string>

#include "convert/ResultSize.h"
#include "platform/CodePage.h"
#include "string/BlockRules.h"
#include "string/LibString.h"

namespace {

// The encoded form of one byte: itself, or two or three %XX escapes.
struct EncodedByte {
  unsigned char length;
  char text[11];
};

std::array<EncodedByte, 256> BuildEncodedBytes() {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::array<EncodedByte, 256> table{};
  for (int byte = 1; byte < 256; ++byte) {
    EncodedByte& entry = table[byte];
    const char ch = static_cast<char>(byte);
    if (byte < 0x80) {
      entry.text[0] = ch;
      entry.length = 1;
      continue;
    }
    for (const char unit : Cp1251ToUtf8(std::string_view(&ch, 1))) {
      const auto value = static_cast<unsigned char>(unit);
      if (entry.length + 3u > sizeof entry.text) break;  // never for UTF-8
      char* out = entry.text + entry.length;
      if (value < 0x80) {
        *out = unit;
        entry.length += 1;
      } else {
        out[0] = '%';
        out[1] = kHexDigits[value >> 4];
        out[2] = kHexDigits[value & 0xF];
        entry.length += 3;
      }
    }
  }
  return table;
}

const std::array<EncodedByte, 256>& EncodedBytes() {
  static const std::array<EncodedByte, 256> table = BuildEncodedBytes();
  return table;
}

}  // namespace

LibString LibString::PercentEncode(const char* text) {
  const auto& table = EncodedBytes();
  const auto* bytes =
      reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
  long long length = 0;
  const unsigned char* end = bytes;
  for (; *end != 0; ++end) length += table[*end].length;
  // The text may be this string's own: its block is replaced only once the
  // encoded text is written.
  char* const old = TakeResultBlock(*this, AppendedSize(length), {text});
  char* out = m_pszText;
  for (const unsigned char* p = bytes; p != end; ++p) {
    const EncodedByte& entry = table[*p];
    if (entry.length == 1) {
      *out++ = entry.text[0];
    } else {
      std::memcpy(out, entry.text, entry.length);
      out += entry.length;
    }
  }
  SetLength(static_cast<int>(out - m_pszText));
  FreeBuffer(old);
  return *this;
}
