// Text onto the system clipboard.
#pragma once

#include <windows.h>

#include <string_view>

// Puts `text` (UTF-8) on the clipboard as Unicode text, owned by `owner`;
// false when the clipboard could not be opened or the memory not had.
bool CopyTextToClipboard(HWND owner, std::string_view text);
