// A row's context menu: open the file, open its folder in Explorer with the
// file selected, copy its full path.
#pragma once

#include <windows.h>

#include <string>

// Shows the menu for the file at `path` (UTF-8) at screen point `at` and
// carries out the chosen command. A command that fails says so in a message
// box owned by `owner`.
void ShowRowMenu(HWND owner, POINT at, const std::string& path);

// The commands themselves; each returns false when the system refused.
// CopyPath puts the path as PathText quotes it (catalogue/PathText.h) and
// the file itself as a one-file list.
bool OpenFile(HWND owner, const std::string& path);
bool OpenContainingFolder(HWND owner, const std::string& path);
bool CopyPath(HWND owner, const std::string& path);
