// The one place where a test learns which system it runs on, and sets or
// removes environment variables the way that system's C run-time does.
// Tests keep one table of cases and pick the expectations that differ (for
// example, Windows compares environment names without case).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include "platform/WideText.h"
inline constexpr bool kHostIsWindows = true;
#else
inline constexpr bool kHostIsWindows = false;
#endif

// Sets `name` to `value` (UTF-8 on Windows) in the process environment.
inline void SetTestVariable(const char* name, const char* value) {
#ifdef _WIN32
  _wputenv_s(WideFromUtf8(name).c_str(), WideFromUtf8(value).c_str());
#else
  setenv(name, value, 1);
#endif
}

// Removes `name` from the process environment. On Windows a variable set
// to the empty text is removed by the run-time, so an empty value cannot be
// told from no variable there.
inline void UnsetTestVariable(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

// `path` (a system path: UTF-8 on Windows, the bytes as they are on Linux)
// for std::filesystem.
inline std::filesystem::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(WideFromUtf8(path));
#else
  return std::filesystem::path(path);
#endif
}
