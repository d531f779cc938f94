// The window lives in a module of its own (tarnlib-window), loaded with
// dlopen only when a window is to be shown, so that listing runs never load
// the toolkit. The module's file is checked before it is loaded (see
// ModuleFile.h), and the window runs in a child process, so that a toolkit
// that aborts at start-up ends the child only: the child tells the program
// once the window is on screen, so a window that never opened can fall back
// to the listing while one that broke later is an error. The module is
// looked for beside the program file and then at
// its installed place relative to the program's folder; both are found from
// the program file's real path (/proc/self/exe), never from PATH or the
// environment.
#pragma once

#include <string>

// What the window starts on: the include folder (raw bytes), the category
// index and the entry text (raw bytes; null for the category's
// preselection).
struct WindowStart {
  std::string includeDir;
  int category = 0;
  const char* entry = nullptr;
};

// RunWindowModule's result for a window whose process failed (a fault or a
// non-zero exit) before the window was on screen; `error` holds the reason.
inline constexpr int WINDOW_NOT_STARTED = -2;

// Loads the module and runs the window modally; returns the window's exit
// status. When the module or its entry point cannot be loaded, or the
// window's process ends on a fault once the window was shown, the result is
// -1 and `error` receives the one-line message (names quoted, without the
// program's name); a failure before that is WINDOW_NOT_STARTED.
int RunWindowModule(const WindowStart& start, std::string& error);

// Loads the module and shows `message` to the user in a message box (for a
// window run that cannot start); -1 with `error` set as above, else 0.
int ShowWindowProblem(const std::string& message, std::string& error);
