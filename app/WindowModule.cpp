// The entry points of the window module (catalogue/WindowEntry.h), which
// the tarnlib program finds with dlsym.
#include <type_traits>

#include "app/TarnLib.h"
#include "catalogue/WindowEntry.h"

#define TARN_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

TARN_MODULE_EXPORT int TarnRunWindow(const char* includeDir, int category,
                                     const char* entry) {
  return theApp.Run(includeDir, category, entry);
}

TARN_MODULE_EXPORT int TarnShowWindowProblem(const char* message) {
  return theApp.ShowProblem(message);
}

// The definitions keep the signatures the program calls them with.
static_assert(std::is_same_v<decltype(&TarnRunWindow), TarnRunWindowFunction>);
static_assert(std::is_same_v<decltype(&TarnShowWindowProblem),
                             TarnShowWindowProblemFunction>);
