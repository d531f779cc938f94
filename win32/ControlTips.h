// Tooltips of the dialog's controls (their texts: catalogue/DialogTexts.h).
#pragma once

#include <windows.h>

#include <string>

// Creates the dialog's tooltip control and gives the buttons, the count and
// the selectors their tips. Returns the tooltip control (null on failure).
HWND CreateControlTips(HWND dialog);
// Replaces the tip of `control` in `tips`.
void SetControlTip(HWND tips, HWND control, const std::wstring& text);
