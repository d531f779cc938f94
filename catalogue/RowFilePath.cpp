// The on-disk path of a listed file.
#include "catalogue/RowFilePath.h"

#include <filesystem>

#include "platform/Paths.h"

namespace {

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

void AppendPart(std::string& path, const std::string& part) {
  if (part.empty()) return;
  if (path.empty() || path.back() != '/') path += '/';
  path += part;
}

}  // namespace

std::string AbsoluteNativePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::string absolute = WorkingFolder();
  AppendPart(absolute, path);
  return std::filesystem::path(absolute).lexically_normal().string();
}

std::string RowNativePath(const std::string& includeDir,
                          const std::string& category,
                          const std::string& entryPath,
                          const std::string& name) {
  if (name.empty()) return std::string();
  std::string path = AbsoluteNativePath(includeDir);
  AppendPart(path, category);
  AppendPart(path, ToNativePath(entryPath.c_str()));
  AppendPart(path, name);
  return path;
}
