// Conversions between code page 1251, UTF-16 and UTF-8 through the system's
// MultiByteToWideChar and WideCharToMultiByte.
#include "platform/CodePage.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr UINT kCodePage1251 = 1251;
// The byte the code page leaves unassigned; it stands for U+0098, as in
// ICU's table.
constexpr unsigned char kUnassigned = 0x98;

std::u16string ToUtf16(UINT codePage, std::string_view text) {
  if (text.empty()) return std::u16string();
  const int size = static_cast<int>(text.size());
  const int length =
      MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return std::u16string();
  std::u16string wide(static_cast<size_t>(length), u'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size,
                      reinterpret_cast<wchar_t*>(wide.data()), length);
  return wide;
}

// UTF-16 as code page 1251. The system's best-fit mapping would turn some
// missing characters into look-alikes ("ä" into "a"); the library shows "?"
// for every one, so best fit is off.
std::string From16To1251(std::u16string_view text) {
  if (text.empty()) return std::string();
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int size = static_cast<int>(text.size());
  const DWORD flags = WC_NO_BEST_FIT_CHARS;
  const char substitute[] = "?";
  const int length = WideCharToMultiByte(kCodePage1251, flags, wide, size,
                                         nullptr, 0, substitute, nullptr);
  if (length <= 0) return std::string();
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kCodePage1251, flags, wide, size, out.data(), length,
                      substitute, nullptr);
  return out;
}

// A pair of UTF-16 surrogates is one character, so one "?" stands for it.
std::u16string MergeSurrogatePairs(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF &&
                      i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    out += pair ? u'?' : unit;
    if (pair) ++i;
  }
  return out;
}

}  // namespace

std::string Utf16To1251(std::u16string_view text) {
  const std::u16string merged = MergeSurrogatePairs(text);
  std::string out = From16To1251(merged);
  // U+0098 is the unassigned byte 0x98, whatever the system's table says,
  // so every byte round-trips. Each merged unit gave one byte.
  if (out.size() == merged.size()) {
    for (size_t i = 0; i < merged.size(); ++i) {
      if (merged[i] == u'\u0098') out[i] = static_cast<char>(kUnassigned);
    }
  }
  return out;
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string wide = ToUtf16(kCodePage1251, text);
  // One unit per byte: the code page has no multi-byte characters.
  if (wide.size() == text.size()) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (static_cast<unsigned char>(text[i]) == kUnassigned) wide[i] = u'\u0098';
    }
  }
  return wide;
}

std::string Cp1251ToUtf8(std::string_view text) {
  const std::u16string wide = Cp1251ToUtf16(text);
  if (wide.empty()) return std::string();
  const auto* units = reinterpret_cast<const wchar_t*>(wide.data());
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, units, size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, units, size, out.data(), length, nullptr,
                      nullptr);
  return out;
}

std::string Utf8To1251(std::string_view text) {
  // Invalid UTF-8 bytes become U+FFFD, which the code page lacks: "?".
  return Utf16To1251(ToUtf16(CP_UTF8, text));
}
