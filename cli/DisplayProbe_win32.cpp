// The display probe on Windows. There is no display name to look up: a
// process can show a window when it runs on an interactive window station
// (a desktop session), and cannot when it runs as a service or in a
// non-interactive logon, where a run without a mode option prints the
// listing with the usual one-line note instead.
#include "cli/DisplayProbe.h"

#include <windows.h>

// X display names mean nothing to Windows.
bool ParseXDisplay(const char*, XDisplayAddress&) { return false; }

// The window is linked into the program: there is no plugin to look for.
bool PlatformPluginExists(std::string_view) { return true; }

DisplayCheck CheckDisplay() {
  DisplayCheck check;
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  if (station && GetUserObjectInformationW(station, UOI_FLAGS, &flags,
                                           sizeof(flags), nullptr) &&
      (flags.dwFlags & WSF_VISIBLE)) {
    check.usable = true;
  } else {
    check.note = "no interactive desktop";
  }
  return check;
}
