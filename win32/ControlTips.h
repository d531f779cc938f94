// Tooltips of the dialog's controls, and the count's tooltip, which also
// names folders and files that could not be read.
#pragma once

#include <windows.h>

#include <string>

// Creates the dialog's tooltip control and gives the buttons, the count and
// the selectors their tips. Returns the tooltip control (null on failure).
HWND CreateControlTips(HWND dialog);
// The count's tip: what the count is, then `unreadable`, the model's lines
// about items that could not be read (UTF-8; "" for none).
std::wstring CountTip(const std::string& unreadable);
// Replaces the tip of `control` in `tips`.
void SetControlTip(HWND tips, HWND control, const std::wstring& text);
