// Whether a window can be shown, found out before any toolkit is loaded:
// Qt would abort the whole process on a display it cannot open. A platform
// counts only when Qt's plugin for it is installed where Qt looks for it;
// then the test is a plain connect() to the X server's or the Wayland
// compositor's socket, and for X, where libxcb is installed, a real open of
// the display, so that a server that refuses the connection counts as no
// display.
#pragma once

#include <string>
#include <string_view>

// Where an X11 display name such as ":0", ":1.0", "unix:2" or "host:3"
// points: a local server (empty host, or "unix") or a TCP server.
struct XDisplayAddress {
  std::string host;  // empty for a local server
  int number = 0;
};

// Reads an X display name "[protocol/][host]:number[.screen]". False for a
// null, empty or malformed name.
bool ParseXDisplay(const char* name, XDisplayAddress& address);

// Whether Qt's plugin for `platform` (a QT_QPA_PLATFORM name without
// options, such as "xcb" or "wayland") lies in one of the folders Qt
// searches: QT_QPA_PLATFORM_PLUGIN_PATH, the "platforms" folder of each
// QT_PLUGIN_PATH entry, of the program's folder and of Qt's own plugin
// folder. True when the build knows no Qt (there is no window module then,
// and loading it reports that).
bool PlatformPluginExists(std::string_view platform);

struct DisplayCheck {
  bool usable = false;
  // When not usable: "no display" or "cannot open display '<name>'".
  std::string note;
};

// Looks at QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR,
// trying the platforms in Qt's order (a chosen list such as "wayland;xcb",
// else xcb, then wayland) and skipping those whose plugin is missing: xcb
// and wayland are usable when their server answers; offscreen and minimal
// end the search without a display (they draw nowhere a user could see);
// any other platform named is trusted.
DisplayCheck CheckDisplay();
