// The two entry points of the native window, with the signatures of
// catalogue/WindowEntry.h, so the command line calls the window the same way
// on both platforms (there by dlsym, here linked into tarnlib.exe).
#pragma once

extern "C" {
// Runs the window modally: include folder (UTF-8), category index, entry item
// (library text; null for the category's preselection). Returns the exit
// status: 0, or 2 when the include folder was at fault or no window could
// be made.
int TarnRunWindow(const char* includeDir, int category, const char* entry);
// Shows a start-up problem (one UTF-8 line) in a message box. Returns 0.
int TarnShowWindowProblem(const char* message);
}
