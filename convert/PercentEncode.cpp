// Percent-encoding for URLs: the code-page-1251 text is converted to UTF-8
// and every byte of 0x80 and above is written as %XX; 7-bit bytes, reserved
// characters and spaces included, pass through unchanged.
#include <cstdio>
#include <string>

#include "platform/CodePage.h"
#include "string/LibString.h"

LibString LibString::PercentEncode(const char* text) {
  Empty();
  if (text == nullptr) return *this;
  const std::string utf8 = Cp1251ToUtf8(text);
  std::string encoded;
  encoded.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      encoded += ch;
      continue;
    }
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", byte);
    encoded += escape;
  }
  Append(encoded.c_str());
  return *this;
}
