// Text onto the system clipboard, and a file as Copy Path puts it there.
#pragma once

#include <windows.h>

#include <string_view>

// Puts `text` (UTF-8) on the clipboard as Unicode text, owned by `owner`;
// false when the clipboard could not be opened or the memory not had.
bool CopyTextToClipboard(HWND owner, std::string_view text);
// Puts the file at `path` (UTF-8) on the clipboard twice: as `text` (the
// path as the user reads it) and as a one-file list (CF_HDROP), so that
// pasting into Explorer copies the file itself, as a file URL does on the
// desktops of Linux.
bool CopyFileToClipboard(HWND owner, std::string_view text,
                         std::string_view path);
