// System paths on Windows: "\" separates, and the system makes a relative
// path absolute (GetFullPathNameW), keeping a share's or a "\\?\" path's form.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/Paths.h"
#include "platform/WideText.h"

char NativeSeparator() { return '\\'; }

std::string AbsoluteNativePath(const std::string& path) {
  // A "\\?\" path is absolute already and must not be normalised.
  if (path.empty() || path.starts_with("\\\\?\\")) return path;
  const std::wstring wide = WideFromUtf8(path);
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD written =
      GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return path;
  full.resize(written);
  return Utf8FromWide(full);
}
