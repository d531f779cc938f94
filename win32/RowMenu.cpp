// The row menu's commands through the shell: ShellExecuteW opens a file with
// its associated program, and Explorer's /select switch opens a folder with
// one file highlighted.
#include "win32/RowMenu.h"

#include <shellapi.h>

#include "win32/Clipboard.h"
#include "win32/ResourceIds.h"
#include "win32/WideText.h"

namespace {

void Complain(HWND owner, const std::wstring& what, const std::string& path) {
  const std::wstring text = what + L"\n" + WideFromUtf8(path);
  MessageBoxW(owner, text.c_str(), L"Tarn Library", MB_OK | MB_ICONWARNING);
}

// ShellExecuteW reports success with a value above 32.
bool ShellSucceeded(HINSTANCE result) {
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

bool OpenFile(HWND owner, const std::string& path) {
  const std::wstring file = WideFromUtf8(path);
  return ShellSucceeded(ShellExecuteW(owner, L"open", file.c_str(), nullptr,
                                      nullptr, SW_SHOWNORMAL));
}

bool OpenContainingFolder(HWND owner, const std::string& path) {
  const std::wstring arguments = L"/select,\"" + WideFromUtf8(path) + L"\"";
  return ShellSucceeded(ShellExecuteW(owner, L"open", L"explorer.exe",
                                      arguments.c_str(), nullptr,
                                      SW_SHOWNORMAL));
}

bool CopyPath(HWND owner, const std::string& path) {
  return CopyTextToClipboard(owner, path);
}

void ShowRowMenu(HWND owner, POINT at, const std::string& path) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendMenuW(menu, MF_STRING, IDM_OPEN_FILE, L"&Open");
  AppendMenuW(menu, MF_STRING, IDM_OPEN_FOLDER, L"Open Containing &Folder");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_COPY_PATH, L"&Copy Path");
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                     at.x, at.y, 0, owner, nullptr));
  DestroyMenu(menu);
  switch (command) {
    case IDM_OPEN_FILE:
      if (!OpenFile(owner, path)) Complain(owner, L"Cannot open the file:", path);
      break;
    case IDM_OPEN_FOLDER:
      if (!OpenContainingFolder(owner, path))
        Complain(owner, L"Cannot open the folder of:", path);
      break;
    case IDM_COPY_PATH:
      if (!CopyPath(owner, path))
        Complain(owner, L"Cannot copy to the clipboard the path:", path);
      break;
    default:
      break;  // the menu was dismissed
  }
}
