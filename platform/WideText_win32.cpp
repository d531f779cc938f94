// UTF-8 <-> UTF-16 through the system's conversions, long paths and errors.
#include "platform/WideText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>

namespace {

// Paths shorter than this need no prefix; the classic limit is 260
// characters for a path, 248 for a folder that files are created in.
constexpr size_t kPlainPathLimit = 240;

// Resolves against the current directory in two calls, the first for the size and the second for
// the text. If either fails, the path comes back as given, possibly still relative.
std::wstring FullPathOf(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD written =
      GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  // The size from the first call counts the terminating NUL, the second call's result does not:
  // "C:\a" gives 5, then 4. A result of 5 or more here means the buffer was too small.
  if (written == 0 || written >= needed) return path;
  full.resize(written);
  return full;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // The explicit size keeps a terminator out of the count, so the string's length is exactly the
  // converted text.
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  // The last two arguments must be null for CP_UTF8, or the call fails.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                         nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

std::wstring SystemPathOf(std::string_view utf8Path) {
  std::wstring path = WideFromUtf8(utf8Path);
  if (path.empty()) return path;
  if (path.starts_with(L"\\\\?\\")) return path;  // already in raw form
  for (wchar_t& ch : path) {
    if (ch == L'/') ch = L'\\';
  }
  // Resolving has to come before the prefix is added, since the system takes "\\?\" paths
  // literally, "." and ".." included.
  path = FullPathOf(path);
  if (path.size() < kPlainPathLimit) return path;
  // Tested before shares, because a device name also starts with two backslashes.
  if (path.starts_with(L"\\\\.\\")) return path;  // a device name
  // "\\server\share\a" loses its two backslashes and becomes "\\?\UNC\server\share\a".
  if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
  return L"\\\\?\\" + path;
}

int ErrnoFromSystemError(uint32_t code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    // A file in use or locked elsewhere is thus indistinguishable from denied access.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    default:
      return EIO;
  }
}
