// A subclass of the combo box that drops wheel messages while it lacks the
// focus (Windows sends the wheel to the window under the pointer).
#include "win32/SelectorWheel.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kWheelSubclass = 2;

LRESULT CALLBACK WheelSubclass(HWND combo, UINT message, WPARAM wParam,
                               LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(combo, &WheelSubclass, kWheelSubclass);
  } else if (message == WM_MOUSEWHEEL) {
    HWND focus = GetFocus();
    if (focus != combo && !IsChild(combo, focus)) return 0;
  }
  return DefSubclassProc(combo, message, wParam, lParam);
}

}  // namespace

void WheelOnlyWhenFocused(HWND combo) {
  if (combo) SetWindowSubclass(combo, &WheelSubclass, kWheelSubclass, 0);
}
