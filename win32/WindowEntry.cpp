// Start of the native window from tarnlib.exe, a console program.
//
// Started from a console, the program shares that console and leaves it
// alone. Started from Explorer or a shortcut, Windows gives it a console of
// its own; a window run then lets that console go (FreeConsole), which
// closes its window, so the user sees only the dialog. Which case holds is
// read from the console's process list: we are alone on a console that was
// made for us. That console may show for a moment before it goes.
#include "win32/WindowEntry.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <type_traits>

#include "catalogue/ExitStatus.h"
#include "catalogue/WindowEntry.h"

#include "win32/TarnLibDlg.h"
#include "win32/WideText.h"

namespace {

void ReleaseOwnConsole() {
  DWORD processes[2] = {};
  if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
}

void InitControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);
}

}  // namespace

extern "C" int TarnRunWindow(const char* includeDir, int category,
                             const char* entry) {
  ReleaseOwnConsole();
  InitControls();
  CTarnLibDlg dialog(includeDir ? includeDir : "", category, entry,
                     std::make_unique<ArchiverCleanup>());
  const int status = dialog.DoModal(GetModuleHandleW(nullptr));
  if (status < 0) {
    std::fprintf(stderr, "tarnlib: cannot create the window (error %lu)\n",
                 GetLastError());
    return EXIT_USAGE;
  }
  return status;
}

static_assert(std::is_same_v<decltype(&TarnRunWindow), TarnRunWindowFunction>);
static_assert(std::is_same_v<decltype(&TarnShowWindowProblem),
                             TarnShowWindowProblemFunction>);

extern "C" int TarnShowWindowProblem(const char* message) {
  InitControls();
  ShowWindowProblemBox(WideFromUtf8(message ? message : ""));
  return 0;
}
