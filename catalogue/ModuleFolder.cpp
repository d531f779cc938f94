// The program's folder from its real path, and the clean-up of arj32.exe.
#include "catalogue/ModuleFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

std::string RunningProgramPath() {
  // readlink does not say whether it cut the path, so grow until it fits.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t got =
        ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return std::string();
    if (static_cast<size_t>(got) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(got));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string ProgramFolder(std::string_view programPath) {
  const size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  if (slash == 0) return "/";
  return std::string(programPath.substr(0, slash));
}

bool DeleteArchiverCopy(const std::string& folder) {
  if (folder.empty()) return false;  // would name a file in the working folder
  const std::string path =
      folder.back() == '/' ? folder + "arj32.exe" : folder + "/arj32.exe";
  struct stat status;
  // lstat: a link named arj32.exe is not the file to delete, nor its target.
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  return ::unlink(path.c_str()) == 0;
}

void CutToModuleFolder(const char* programPath, char* folder) {
  folder[0] = '\0';
  if (!programPath) return;
  std::strncpy(folder, programPath, MODULE_PATH_SIZE - 1);
  folder[MODULE_PATH_SIZE - 1] = '\0';
  // Back from the terminator to the last separator, never before the buffer.
  char* cursor = folder + std::strlen(folder);
  while (cursor > folder && *cursor != '\\') --cursor;
  *cursor = '\0';
}
