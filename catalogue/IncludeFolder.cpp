// Checking the include folder argument; finding the sample library.
#include "catalogue/IncludeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "catalogue/ModuleFolder.h"
#include "text/QuotedName.h"

namespace {

FolderCheck Fault(FolderFault fault, int error, const std::string& path,
                  const std::string& reason) {
  return FolderCheck{fault, error,
                     "include directory " + QuotedName(path) + " " + reason};
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

FolderCheck CheckIncludeFolder(const std::string& path) {
  if (path.empty()) {
    return FolderCheck{FolderFault::EMPTY, 0,
                       "the include directory argument is empty"};
  }
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      return Fault(FolderFault::MISSING, error, path, "does not exist");
    }
    return Fault(FolderFault::UNREADABLE, error, path,
                 std::string("cannot be read: ") + std::strerror(error));
  }
  if (!S_ISDIR(status.st_mode)) {
    return Fault(FolderFault::NOT_FOLDER, ENOTDIR, path, "is not a folder");
  }
  // Listing needs read access, reaching the files below needs search access.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) ::close(fd);
  if (error == 0 &&
      ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0) {
    error = errno;
  }
  if (error != 0) {
    return Fault(FolderFault::UNREADABLE, error, path,
                 std::string("cannot be read: ") + std::strerror(error));
  }
  return FolderCheck{};
}

std::string FindSampleLibrary(const std::string& programPath) {
  const std::string programDir = ProgramFolder(programPath);
  std::vector<std::string> places;
  if (!programDir.empty()) {
#ifdef TARN_INSTALLED_SAMPLE
    places.push_back(programDir + "/" TARN_INSTALLED_SAMPLE);
#endif
    places.push_back(programDir + "/examples/include");
  }
#ifdef TARN_SOURCE_SAMPLE
  places.push_back(TARN_SOURCE_SAMPLE);
#endif
  for (const std::string& place : places) {
    if (!IsFolder(place)) continue;
    std::string clean =
        std::filesystem::path(place).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
  }
  return std::string();
}

std::string FindSampleLibrary() {
  return FindSampleLibrary(RunningProgramPath());
}
