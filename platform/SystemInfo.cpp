// The program's path in library form, the same on every system.
#include "platform/SystemInfo.h"

#include "platform/Paths.h"

std::string GetProgramFilePath() {
  return ToLibraryPath(RunningProgramPath().c_str());
}
