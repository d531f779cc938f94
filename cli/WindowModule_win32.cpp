// The window on Windows: this build has none (CheckDisplay() never offers
// one), so a request to load it says so instead of loading anything.
#include "cli/WindowModule.h"

namespace {

constexpr char kNoWindow[] = "this build has no window";

}  // namespace

int RunWindowModule(const WindowStart&, std::string& error) {
  error = kNoWindow;
  return -1;
}

int ShowWindowProblem(const std::string&, std::string& error) {
  error = kNoWindow;
  return -1;
}
