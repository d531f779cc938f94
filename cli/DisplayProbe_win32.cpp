// The display probe on Windows. There is no display to find: every desktop
// session can show a window. This build of the command line has no window
// of its own yet, so a run without a mode option prints the listing with
// the usual one-line note, as on a Linux machine without a display.
#include "cli/DisplayProbe.h"

// X display names mean nothing to Windows.
bool ParseXDisplay(const char*, XDisplayAddress&) { return false; }

DisplayCheck CheckDisplay() {
  DisplayCheck check;
  check.note = "no window in this build";
  return check;
}
