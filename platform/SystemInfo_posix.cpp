// Linux sources of the program path, user name and host name.
#include "platform/SystemInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/Paths.h"

std::string RunningProgramPath() {
  // readlink does not say whether it cut the path, so grow until it fits.
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    const ssize_t got =
        readlink("/proc/self/exe", buffer.data(), buffer.size());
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

std::string GetSystemDirectoryPath() { return ToLibraryPath("/usr/lib"); }

std::string GetInstallDirectoryPath() { return ToLibraryPath("/etc"); }

std::string GetLogonUserName() {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> scratch(suggested > 0 ? suggested : 4096);
  struct passwd entry;
  struct passwd* found = nullptr;
  // getpwuid_r rather than getpwuid: the caller may run on any thread.
  while (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(),
                    &found) == ERANGE) {
    scratch.resize(scratch.size() * 2);
  }
  if (!found || !found->pw_name) return std::string();
  return found->pw_name;
}

std::string GetComputerHostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}
