// Library text in UTF-16 through the system's code-page services.
#include "win32/WideText.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage1251 = 1251;

// `text` in code page `codePage` as UTF-16; empty when `flags` make the
// system refuse it (invalid UTF-8 with MB_ERR_INVALID_CHARS).
std::wstring Decode(std::string_view text, UINT codePage, DWORD flags,
                    bool& ok) {
  ok = true;
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int wide =
      MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (wide <= 0) {
    ok = false;
    return std::wstring();
  }
  std::wstring result(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, result.data(), wide);
  return result;
}

}  // namespace

std::wstring WideFromLibrary(std::string_view text) {
  bool ok = false;
  std::wstring wide = Decode(text, CP_UTF8, MB_ERR_INVALID_CHARS, ok);
  if (ok) return wide;
  return Decode(text, kCodePage1251, 0, ok);
}
