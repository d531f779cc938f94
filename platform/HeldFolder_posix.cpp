// The held folder on Linux: an O_PATH descriptor, and fstatat and unlinkat
// relative to it.
#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

HeldFolder::HeldFolder(const std::string& nativePath) {
  if (nativePath.empty()) return;
  // O_PATH: the folder is only named through this descriptor, never read.
  const int fd =
      ::open(nativePath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) m_folder = fd;
}

HeldFolder::~HeldFolder() {
  if (IsHeld()) ::close(static_cast<int>(m_folder));
}

bool HeldFolder::DeleteRegularFile(const std::string& name) {
  if (!IsHeld() || name.empty() || name.find('/') != std::string::npos ||
      name == "." || name == "..") {
    return false;
  }
  const int folder = static_cast<int>(m_folder);
  struct stat status;
  // The entry itself: a link named `name` is not the file, nor its target.
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    return false;
  }
  return ::unlinkat(folder, name.c_str(), 0) == 0;
}
