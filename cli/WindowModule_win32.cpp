// On Windows the native window (win32/) is linked into tarnlib.exe: its two
// entry points are called directly, and nothing is loaded at run time. The
// layers share no header; these C signatures, the same as the Linux
// module's, are the whole contract (win32/WindowEntry.h defines them).
#include "cli/WindowModule.h"

extern "C" int TarnRunWindow(const char* includeDir, int category,
                             const char* entry);
extern "C" int TarnShowWindowProblem(const char* message);

int RunWindowModule(const WindowStart& start, std::string& error) {
  error.clear();
  return TarnRunWindow(start.includeDir.c_str(), start.category, start.entry);
}

int ShowWindowProblem(const std::string& message, std::string& error) {
  error.clear();
  return TarnShowWindowProblem(message.c_str());
}
