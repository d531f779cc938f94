// Environment variables on Windows: GetEnvironmentVariableW, which compares
// names without case as the system does.
#include "platform/Environment.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/WideText.h"

std::optional<std::string> EnvironmentValue(const std::string& name) {
  if (name.empty() || name.find('=') != std::string::npos) return std::nullopt;
  const std::wstring wideName = WideFromUtf8(name);
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(
        wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      // A defined but empty variable also gives 0, without an error.
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < value.size()) {
      value.resize(length);
      return Utf8FromWide(value);
    }
    value.resize(length);  // the size needed, terminator included
  }
}
