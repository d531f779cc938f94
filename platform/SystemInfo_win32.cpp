// Windows sources of the program path, the system folders, the user name
// and the computer name, all read as UTF-16 and given back as UTF-8.
#include "platform/SystemInfo.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

#include "platform/WideText.h"

namespace {

// Calls `read(buffer, size)` (which returns the length written, the size
// needed when the buffer is too small, or 0 on failure) with a growing
// buffer until the text fits.
template <typename Read>
std::string ReadGrowing(Read read) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 16; ++attempt) {
    const DWORD length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::string();
    if (length < buffer.size()) {
      buffer.resize(length);
      return Utf8FromWide(buffer);
    }
    buffer.resize(std::max<size_t>(length + 1, buffer.size() * 2));
  }
  return std::string();
}

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

}  // namespace

std::string RunningProgramPath() {
  // GetModuleFileNameW fills the buffer and cuts the path when it is too
  // small, saying so only through the returned length: grow until it fits.
  std::string path = ReadGrowing([](wchar_t* buffer, DWORD size) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer, size);
    return length >= size ? size : length;
  });
  // A program started through a long path may carry the raw prefix.
  if (path.starts_with("\\\\?\\UNC\\")) return "\\\\" + path.substr(8);
  if (path.starts_with("\\\\?\\")) return path.substr(4);
  return path;
}

std::string ProgramFolder(std::string_view programPath) {
  size_t cut = programPath.size();
  while (cut > 0 && !IsSeparator(programPath[cut - 1])) --cut;
  if (cut == 0) return std::string();
  const std::string_view folder = programPath.substr(0, cut - 1);
  // "C:\tarnlib.exe" is in "C:\", not in the drive's current folder "C:".
  if (folder.empty() || (folder.size() == 2 && folder[1] == ':')) {
    return std::string(programPath.substr(0, cut));
  }
  return std::string(folder);
}

std::string GetSystemDirectoryPath() {
  return ReadGrowing([](wchar_t* buffer, DWORD size) {
    return static_cast<DWORD>(GetSystemDirectoryW(buffer, size));
  });
}

std::string GetInstallDirectoryPath() {
  return ReadGrowing([](wchar_t* buffer, DWORD size) {
    return static_cast<DWORD>(GetWindowsDirectoryW(buffer, size));
  });
}

std::string GetLogonUserName() {
  return ReadGrowing([](wchar_t* buffer, DWORD size) {
    DWORD length = size;
    if (GetUserNameW(buffer, &length)) return length - 1;  // counted the NUL
    return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? length : DWORD{0};
  });
}

std::string GetComputerHostName() {
  return ReadGrowing([](wchar_t* buffer, DWORD size) {
    DWORD length = size;
    if (GetComputerNameW(buffer, &length)) return length;
    return GetLastError() == ERROR_BUFFER_OVERFLOW ? length : DWORD{0};
  });
}
