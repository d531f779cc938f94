// Separator conversion between library paths ("\") and system paths, and
// joining names to a system path.
#include "platform/Paths.h"

#include <algorithm>

namespace {
std::string ReplaceAll(const char* path, char from, char to) {
  // A null path becomes an empty one, because std::string cannot be built from null.
  std::string result = path ? path : "";
  std::replace(result.begin(), result.end(), from, to);
  return result;
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() &&
         (path.back() == NativeSeparator() || path.back() == '/');
}
}  // namespace

std::string ToNativePath(const char* libraryPath) {
  return ReplaceAll(libraryPath, '\\', '/');
}

std::string ToLibraryPath(const char* nativePath) {
  return ReplaceAll(nativePath, '/', '\\');
}

std::string NativeChild(std::string folder, std::string_view name) {
  if (name.empty()) return folder;
  // An empty folder gets no separator, which would turn a relative name into a path from the root.
  if (!folder.empty() && !EndsWithSeparator(folder))
    folder += NativeSeparator();
  folder += name;
  return folder;
}

std::string NativeBelow(std::string folder, std::string_view relative) {
  while (!relative.empty()) {
    // Without a further "\" find returns npos, which min cuts to the remaining length.
    // "Sub\Deeper" gives end 3 and drops 4 characters, then end 6 and drops 6, ending the loop.
    const size_t end = std::min(relative.find('\\'), relative.size());
    folder = NativeChild(std::move(folder), relative.substr(0, end));
    relative.remove_prefix(std::min(end + 1, relative.size()));
  }
  return folder;
}
