// Checking the include folder argument; finding the sample library.
#include "catalogue/IncludeFolder.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/FolderProbe.h"
#include "platform/SystemInfo.h"
#include "text/QuotedName.h"

namespace {

// Turns an include path into a verdict with a one-line message, and looks for a bundled sample
// folder around the program. The check stops at the first fault it meets, so the message names the
// earliest cause. The search returns the first candidate that is a folder, or an empty text.
FolderCheck Fault(FolderFault fault, int error, const std::string& path,
                  const std::string& reason) {
  return FolderCheck{fault, error,
                     "include directory " + QuotedName(path) + " " + reason};
}

FolderCheck Unreadable(int error, const std::string& path) {
  return Fault(FolderFault::UNREADABLE, error, path,
               std::string("cannot be read: ") + std::strerror(error));
}

}  // namespace

FolderCheck CheckIncludeFolder(const std::string& path) {
  if (path.empty()) {
    return FolderCheck{FolderFault::EMPTY, 0,
                       "the include directory argument is empty"};
  }
  const FolderProbe probe = ProbeFolder(path);
  // ENOTDIR here means that something used as a folder along the path is not one, so nothing can
  // exist beneath it.
  if (probe.lookError == ENOENT || probe.lookError == ENOTDIR) {
    return Fault(FolderFault::MISSING, probe.lookError, path, "does not exist");
  }
  if (probe.lookError != 0) return Unreadable(probe.lookError, path);
  if (!probe.isFolder) {
    return Fault(FolderFault::NOT_FOLDER, ENOTDIR, path, "is not a folder");
  }
  if (probe.accessError != 0) return Unreadable(probe.accessError, path);
  return FolderCheck{};
}

std::string FindSampleLibrary(const std::string& programPath) {
  const std::string programDir = ProgramFolder(programPath);
  std::vector<std::string> places;
  // With an empty program folder the joins below would give paths at the file system's root, such
  // as "/examples/include".
  if (!programDir.empty()) {
#ifdef TARN_INSTALLED_SAMPLE
    places.push_back(programDir + "/" TARN_INSTALLED_SAMPLE);
#endif
    places.push_back(programDir + "/examples/include");
  }
  for (const std::string& place : places) {
    if (IsFolderPath(place)) return NormalFolderPath(place);
  }
  return std::string();
}

std::string FindSampleLibrary() {
  return FindSampleLibrary(RunningProgramPath());
}
