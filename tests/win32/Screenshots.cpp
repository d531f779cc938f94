// Takes the native window's screenshots for the README and for a look by
// eye: the start with some rows unchecked, "<all>", the Version column
// sorted with its arrow, a row's context menu and the empty list's note. The
// window runs on the real model over the include folder given: INCLUDE_FOLDER
// OUT_FOLDER. Each picture is the screen around the dialog, saved as a 24-bit
// BMP.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>
#include <string>

#include "catalogue/DialogModel.h"
#include "win32/ResourceIds.h"
#include "win32/TarnLibDlg.h"

namespace {

std::string g_outFolder;
HWND g_window = nullptr;

void Pump(int milliseconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(g_window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    Sleep(10);
  } while (GetTickCount() < end);
}

// Handles messages until the dialog's scan has ended, then a little longer
// for the paint.
void PumpScan(CTarnLibDlg& dialog) {
  const DWORD end = GetTickCount() + 60000;
  do {
    Pump(50);
  } while (dialog.Model().IsScanning() && GetTickCount() < end);
  Pump(300);
}

// The screen inside the dialog's rectangle, grown by `margin` pixels.
void Shoot(const char* name, int margin = 0) {
  RECT area;
  GetWindowRect(g_window, &area);
  InflateRect(&area, margin, margin);
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const DWORD stride = ((width * 3 + 3) & ~3), size = stride * height;
  const DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  BITMAPFILEHEADER file{0x4D42, headers + size, 0, 0, headers};
  const std::string path = g_outFolder + "\\" + name + ".bmp";
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out);
    std::fwrite(bits, 1, size, out);
    std::fclose(out);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::printf("%s\n", path.c_str());
}

void Choose(int id, int index) {
  ComboBox_SetCurSel(GetDlgItem(g_window, id), index);
  SendMessageW(g_window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(g_window, id)));
}

void ClickHeader(int column) {
  NMLISTVIEW info{};
  info.hdr = {GetDlgItem(g_window, IDC_FILES), IDC_FILES, LVN_COLUMNCLICK};
  info.iItem = -1;
  info.iSubItem = column;
  SendMessageW(g_window, WM_NOTIFY, IDC_FILES, reinterpret_cast<LPARAM>(&info));
}

// Shot from inside the menu's own loop, then the menu is closed.
void CALLBACK ShootMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Shoot("win32-menu", 0);
  EndMenu();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshots INCLUDE_FOLDER OUT_FOLDER\n");
    return 2;
  }
  g_outFolder = argv[2];
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  CTarnLibDlg dialog(argv[1], START_CATEGORY, nullptr);
  g_window = dialog.Create(GetModuleHandleW(nullptr));
  if (!g_window) return 1;
  Pump(500);
  PumpScan(dialog);
  // Some rows unchecked, so that both kinds of check box show.
  dialog.Model().DoubleClick(1);
  dialog.Model().DoubleClick(2);
  Pump(300);
  Shoot("win32-start");

  Choose(IDC_CATEGORY, 0);
  PumpScan(dialog);
  Shoot("win32-all");

  for (int row : {0, 2, 5}) dialog.Model().DoubleClick(row);
  ClickHeader(2);  // Version, ascending
  Pump(500);
  Shoot("win32-sorted");

  HWND list = GetDlgItem(g_window, IDC_FILES);
  ListView_SetItemState(list, 3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  RECT row;
  ListView_GetItemRect(list, 3, &row, LVIR_BOUNDS);
  POINT at{row.left + 200, (row.top + row.bottom) / 2};
  ClientToScreen(list, &at);
  SetTimer(nullptr, 0, 800, &ShootMenu);
  SendMessageW(g_window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
  Pump(300);

  // A category whose scan finds nothing shows the empty list's note.
  dialog.Model().SetListingFunction(
      [](const CatalogueQuery&, ListingControl*) { return CatalogueListing(); });
  Choose(IDC_CATEGORY, 5);
  PumpScan(dialog);
  Shoot("win32-empty");
  DestroyWindow(g_window);
  return 0;
}
