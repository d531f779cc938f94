// The entry points of the window: plain C functions with these signatures.
// On Linux the Qt window is a module (tarnlib-window) that defines them
// (app/WindowModule.cpp) and the program finds them by name with dlsym after
// loading it (cli/WindowModule_posix.cpp); everything else in the module is
// hidden, so its copy of the core cannot clash with the program's. On
// Windows the native window (win32/WindowEntry.cpp) is linked into the
// program, which calls them directly (cli/WindowModule_win32.cpp).
#pragma once

extern "C" {

// Runs the window modally: include folder (raw bytes; UTF-8 on Windows),
// category index, entry item (8-bit library text, null for the category's
// preselection). Returns the run's exit status.
using TarnRunWindowFunction = int (*)(const char* includeDir, int category,
                                      const char* entry);
inline constexpr char TARN_RUN_WINDOW[] = "TarnRunWindow";

// As TarnRunWindow, and calls `started(context)` once, from the window's
// process, when the toolkit has started and the window is on screen: a
// failure before that call is a window that never opened, one after it a
// window that broke. `started` may be null.
using TarnWindowStartedFunction = void (*)(void* context);
using TarnRunStartedWindowFunction = int (*)(const char* includeDir,
                                             int category, const char* entry,
                                             TarnWindowStartedFunction started,
                                             void* context);
inline constexpr char TARN_RUN_STARTED_WINDOW[] = "TarnRunStartedWindow";

// Shows a start-up problem (one UTF-8 line) to the user. Returns 0.
using TarnShowWindowProblemFunction = int (*)(const char* message);
inline constexpr char TARN_SHOW_WINDOW_PROBLEM[] = "TarnShowWindowProblem";
}
