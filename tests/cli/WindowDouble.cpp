// A stand-in for the window module, for the process tests: its window
// "starts" or fails as TARN_WINDOW_DOUBLE says, so that the program's
// handling of each way a window's process can end is seen without a toolkit.
// The variable holds "<when>:<how>": when is "before" or "after" the window
// says it has started, how is "abort" or an exit status.
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/WindowEntry.h"

#define DOUBLE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

[[noreturn]] void End(const std::string& how) {
  if (how == "abort") std::abort();
  std::_Exit(std::atoi(how.c_str()));
}

}  // namespace

DOUBLE_EXPORT int TarnRunStartedWindow(const char*, int, const char*,
                                       TarnWindowStartedFunction started,
                                       void* context) {
  const char* plan = std::getenv("TARN_WINDOW_DOUBLE");
  const std::string text = plan ? plan : "after:0";
  const size_t colon = text.find(':');
  const std::string when = text.substr(0, colon);
  const std::string how = colon == std::string::npos ? "0" : text.substr(colon + 1);
  if (when == "before") End(how);
  if (started) started(context);
  End(how);
}

DOUBLE_EXPORT int TarnShowWindowProblem(const char*) { return 0; }
