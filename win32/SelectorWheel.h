// The mouse wheel over a selector that does not have the keyboard focus is
// ignored: otherwise moving the wheel over the dialog would silently change
// the category or entry, rescan and drop the user's check marks.
#pragma once

#include <windows.h>

// Makes `combo` take the wheel only while it or its edit field has the focus.
void WheelOnlyWhenFocused(HWND combo);
