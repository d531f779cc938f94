// On Windows the native window (win32/) is linked into tarnlib.exe: its two
// entry points (catalogue/WindowEntry.h) are called directly, and nothing is
// loaded at run time.
#include <type_traits>

#include "catalogue/WindowEntry.h"
#include "cli/WindowModule.h"

extern "C" int TarnRunWindow(const char* includeDir, int category,
                             const char* entry);
extern "C" int TarnShowWindowProblem(const char* message);

static_assert(std::is_same_v<decltype(&TarnRunWindow), TarnRunWindowFunction>);
static_assert(std::is_same_v<decltype(&TarnShowWindowProblem),
                             TarnShowWindowProblemFunction>);

int RunWindowModule(const WindowStart& start, std::string& error) {
  error.clear();
  return TarnRunWindow(start.includeDir.c_str(), start.category, start.entry);
}

int ShowWindowProblem(const std::string& message, std::string& error) {
  error.clear();
  return TarnShowWindowProblem(message.c_str());
}
