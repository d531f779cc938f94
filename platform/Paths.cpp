// Separator conversion between library paths ("\") and Linux paths ("/").
#include "platform/Paths.h"

#include <algorithm>

namespace {
std::string ReplaceAll(const char* path, char from, char to) {
  std::string result = path ? path : "";
  std::replace(result.begin(), result.end(), from, to);
  return result;
}
}  // namespace

std::string ToNativePath(const char* libraryPath) {
  return ReplaceAll(libraryPath, '\\', '/');
}

std::string ToLibraryPath(const char* nativePath) {
  return ReplaceAll(nativePath, '/', '\\');
}
