// Looking at a folder on Linux: stat, an open of the folder and a search
// permission check for the effective user.
#include "platform/FolderProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

FolderProbe ProbeFolder(const std::string& nativePath) {
  FolderProbe probe;
  struct stat status;
  if (::stat(nativePath.c_str(), &status) != 0) {
    probe.lookError = errno;
    return probe;
  }
  probe.isFolder = S_ISDIR(status.st_mode);
  if (!probe.isFolder) return probe;
  // Listing needs read access, reaching the files below needs search access.
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    probe.accessError = errno;
    return probe;
  }
  ::close(fd);
  if (::faccessat(AT_FDCWD, nativePath.c_str(), X_OK, AT_EACCESS) != 0) {
    probe.accessError = errno;
  }
  return probe;
}

bool IsFolderPath(const std::string& nativePath) {
  struct stat status;
  return ::stat(nativePath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string NormalFolderPath(const std::string& nativePath) {
  std::string clean =
      std::filesystem::path(nativePath).lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean;
}
