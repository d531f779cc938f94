// The help's note on the window for Windows, where every desktop session can
// show it: only a process without an interactive desktop (a service, a
// non-interactive logon) prints the listing instead.
#include "cli/UsageText.h"

const char* WindowFallbackNote() {
  return "Without an interactive desktop (as a service) the window's run "
         "prints the\nfile list instead.\n";
}
