// The help's note on the window for Linux, where the window needs a display
// (X11 or Wayland) that answers.
#include "cli/UsageText.h"

const char* WindowFallbackNote() {
  return "Without a reachable display the window's run prints the file list "
         "instead.\n";
}
