// System paths on Linux: "/" separates, and a relative path is made absolute
// from the working folder without resolving links.
#include <filesystem>

#include "platform/Paths.h"

char NativeSeparator() { return '/'; }

std::string AbsoluteNativePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  const std::string absolute =
      NativeChild(error ? std::string() : folder.string(), path);
  return std::filesystem::path(absolute).lexically_normal().string();
}
