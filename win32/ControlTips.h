// Tooltips of the dialog's controls, and the count's tooltip, which also
// names folders and files that could not be read.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Creates the dialog's tooltip control and gives the buttons, the count and
// the selectors their tips. Returns the tooltip control (null on failure).
HWND CreateControlTips(HWND dialog);
// The count's tip: what the count is, then up to ten of `unreadable`
// ("path: reason", UTF-8) and "..." when there are more.
std::wstring CountTip(const std::vector<std::string>& unreadable);
// Replaces the tip of `control` in `tips`.
void SetControlTip(HWND tips, HWND control, const std::wstring& text);
