// The row menu's commands through the shell: ShellExecuteW opens a file with
// its associated program, and Explorer's /select switch opens a folder with
// one file highlighted.
//
// shell32 is loaded on the first such command, not at start: it is the
// largest library the window would import and costs a noticeable part of
// the program's start, for two commands that most runs never use.
#include "win32/RowMenu.h"

#include <shellapi.h>

#include "catalogue/DialogTexts.h"
#include "catalogue/PathText.h"
#include "win32/Clipboard.h"
#include "win32/ResourceIds.h"
#include "win32/WideText.h"

namespace {

void Complain(HWND owner, const std::string& text) {
  MessageBoxW(owner, WideFromUtf8(text).c_str(),
              WideFromUtf8(MESSAGE_CAPTION).c_str(), MB_OK | MB_ICONWARNING);
}

void AppendItem(HMENU menu, UINT id, const char* label) {
  AppendMenuW(menu, MF_STRING, id, WideFromUtf8(label).c_str());
}

using ShellExecuteFunction = decltype(&ShellExecuteW);

// ShellExecuteW from the system folder's shell32.dll, or null when it
// cannot be loaded (never from the program's or the current folder).
ShellExecuteFunction LoadShellExecute() {
  static const ShellExecuteFunction function = [] {
    HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr,
                                   LOAD_LIBRARY_SEARCH_SYSTEM32);
    return shell ? reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void*>(
                       GetProcAddress(shell, "ShellExecuteW")))
                 : nullptr;
  }();
  return function;
}

// Runs ShellExecuteW's "open"; it reports success with a value above 32.
bool ShellOpen(HWND owner, const wchar_t* file, const wchar_t* arguments) {
  const ShellExecuteFunction shellExecute = LoadShellExecute();
  if (!shellExecute) return false;
  const HINSTANCE result =
      shellExecute(owner, L"open", file, arguments, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

// Explorer of the Windows folder, named in full so that no explorer.exe of
// the current folder or the search path is started instead.
std::wstring ExplorerPath() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"explorer.exe";
  return std::wstring(folder, length) + L"\\explorer.exe";
}

}  // namespace

bool OpenFile(HWND owner, const std::string& path) {
  const std::wstring file = WideFromUtf8(path);
  return ShellOpen(owner, file.c_str(), nullptr);
}

bool OpenContainingFolder(HWND owner, const std::string& path) {
  const std::wstring arguments = L"/select,\"" + WideFromUtf8(path) + L"\"";
  return ShellOpen(owner, ExplorerPath().c_str(), arguments.c_str());
}

bool CopyPath(HWND owner, const std::string& path) {
  return CopyFileToClipboard(owner, PathText(path), path);
}

void ShowRowMenu(HWND owner, POINT at, const std::string& path) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendItem(menu, IDM_OPEN_FILE, MENU_OPEN);
  AppendItem(menu, IDM_OPEN_FOLDER, MENU_OPEN_FOLDER);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendItem(menu, IDM_COPY_PATH, MENU_COPY_PATH);
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                     at.x, at.y, 0, owner, nullptr));
  DestroyMenu(menu);
  switch (command) {
    case IDM_OPEN_FILE:
      if (!OpenFile(owner, path)) Complain(owner, OpenFailureText(path));
      break;
    case IDM_OPEN_FOLDER:
      if (!OpenContainingFolder(owner, path))
        Complain(owner, OpenFolderFailureText(path));
      break;
    case IDM_COPY_PATH:
      if (!CopyPath(owner, path))
        Complain(owner, CopyPathFailureText(path));
      break;
    default:
      break;  // the menu was dismissed
  }
}
