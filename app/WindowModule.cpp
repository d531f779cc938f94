// The entry points of the window module (tarnlib-window), which the
// tarnlib program finds with dlsym. Everything else in the module is
// hidden, so its copy of the core cannot clash with the program's. The
// program declares the same C signatures in cli/WindowModule.cpp (the two
// layers share no header).
#include "app/TarnLib.h"

#define TARN_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// Runs the window: include folder (raw bytes), category index, entry item
// (8-bit library text, null for the preselection). Returns the exit status.
TARN_MODULE_EXPORT int TarnRunWindow(const char* includeDir, int category,
                                     const char* entry) {
  return theApp.Run(includeDir, category, entry);
}

// Shows a start-up problem (one UTF-8 line) to the user. Returns 0.
TARN_MODULE_EXPORT int TarnShowWindowProblem(const char* message) {
  return theApp.ShowProblem(message);
}
