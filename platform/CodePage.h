// Code page 1251, the library's 8-bit text, and its conversions.
//
// Runtime conversions go through ICU's "windows-1251" converter on Linux and
// through MultiByteToWideChar and WideCharToMultiByte with code page 1251 on
// Windows. A character that code page 1251 lacks becomes "?"; every byte
// converts to a character (the unassigned 0x98 becomes U+0098 on both). Cyrillic texts in our own sources
// are written readably in UTF-8 and turned into code page 1251 at compile time
// with the _cp1251 literal below.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 text as code page 1251; "?" for each character the code page lacks.
std::string Utf16To1251(std::u16string_view text);
// Code page 1251 text as UTF-16; empty only for an empty text.
std::u16string Cp1251ToUtf16(std::string_view text);
// Code page 1251 text as UTF-8; empty only for an empty text.
std::string Cp1251ToUtf8(std::string_view text);
// UTF-8 text as code page 1251; "?" for missing characters and bad bytes.
std::string Utf8To1251(std::string_view text);

// The code-page-1251 byte of one Unicode code point, or -1 when the code page
// lacks it. Covers ASCII, Russian, Ukrainian and Belarusian letters and a few
// signs (no-break space, "№", "«", "»", "—", "–", "’"); runs at compile time.
constexpr int CodePointTo1251(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  // clang-format off
  switch (cp) {
    case 0x0401: return 0xA8;  // Ё
    case 0x0451: return 0xB8;  // ё
    case 0x0404: return 0xAA;  // Є
    case 0x0454: return 0xBA;  // є
    case 0x0406: return 0xB2;  // І
    case 0x0456: return 0xB3;  // і
    case 0x0407: return 0xAF;  // Ї
    case 0x0457: return 0xBF;  // ї
    case 0x0490: return 0xA5;  // Ґ
    case 0x0491: return 0xB4;  // ґ
    case 0x040E: return 0xA1;  // Ў
    case 0x045E: return 0xA2;  // ў
    case 0x00A0: return 0xA0;  // no-break space
    case 0x00AB: return 0xAB;  // «
    case 0x00BB: return 0xBB;  // »
    case 0x2013: return 0x96;  // –
    case 0x2014: return 0x97;  // —
    case 0x2019: return 0x92;  // ’
    case 0x2116: return 0xB9;  // №
    default: return -1;
  }
  // clang-format on
}

namespace cp1251_internal {

// A UTF-8 string literal carried as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  consteval Utf8Literal(const char (&text)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// Characters in a UTF-8 text: every byte that does not continue a sequence.
template <std::size_t N>
constexpr std::size_t CountCodePoints(const Utf8Literal<N>& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if ((static_cast<unsigned char>(text.bytes[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Decodes the code point at `i` (2-byte and 3-byte forms suffice for the
// characters code page 1251 holds) and moves `i` past it.
template <std::size_t N>
constexpr char32_t DecodeAt(const Utf8Literal<N>& text, std::size_t& i) {
  auto byte = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(text.bytes[k]));
  };
  const char32_t lead = byte(i);
  if (lead < 0x80) return byte(i++);
  if ((lead & 0xE0) == 0xC0) {
    const char32_t cp = ((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F);
    i += 2;
    return cp;
  }
  if ((lead & 0xF0) == 0xE0) {
    const char32_t cp = ((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) |
                        (byte(i + 2) & 0x3F);
    i += 3;
    return cp;
  }
  throw "the literal holds a character code page 1251 cannot hold";
}

template <Utf8Literal S>
constexpr auto ConvertLiteral() {
  std::array<char, CountCodePoints(S) + 1> out{};
  std::size_t i = 0;
  std::size_t o = 0;
  while (i + 1 < sizeof(S.bytes)) {
    const int byte = CodePointTo1251(DecodeAt(S, i));
    if (byte < 0) throw "the literal holds a character code page 1251 lacks";
    out[o++] = static_cast<char>(byte);
  }
  out[o] = '\0';
  return out;
}

template <Utf8Literal S>
inline constexpr auto kConverted = ConvertLiteral<S>();

}  // namespace cp1251_internal

// "январь"_cp1251: the UTF-8 literal as a NUL-terminated code page 1251 text,
// converted at compile time; a character the code page lacks fails the build.
template <cp1251_internal::Utf8Literal S>
constexpr const char* operator""_cp1251() {
  return cp1251_internal::kConverted<S>.data();
}
