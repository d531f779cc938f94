// The main dialog's procedure: events to the model, the model's state to the
// controls.
#include "win32/TarnLibDlg.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>
#include <string>

#include "win32/Clipboard.h"
#include "win32/ControlTips.h"
#include "win32/WindowModel.h"
#include "win32/FileListView.h"
#include "win32/ResourceIds.h"
#include "win32/RowMenu.h"
#include "win32/SelectorWheel.h"
#include "win32/WideText.h"

namespace {

constexpr UINT_PTR kProgressTimer = 1;
constexpr UINT kProgressMs = 250;

void SetText(HWND window, const std::wstring& text) {
  SetWindowTextW(window, text.c_str());
}

bool IsKeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

int CTarnLibDlg::DoModal(HINSTANCE instance) {
  m_bModal = true;
  const INT_PTR result =
      DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_TARNLIB_DIALOG), nullptr,
                      &CTarnLibDlg::DialogProc, reinterpret_cast<LPARAM>(this));
  if (result == -1) return -1;
  return m_model.ExitStatus();
}

HWND CTarnLibDlg::Create(HINSTANCE instance) {
  m_bModal = false;
  return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_TARNLIB_DIALOG),
                            nullptr, &CTarnLibDlg::DialogProc,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CTarnLibDlg::DialogProc(HWND window, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CTarnLibDlg*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    dialog->m_hWnd = window;
  }
  auto* dialog =
      reinterpret_cast<CTarnLibDlg*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!dialog) return FALSE;
  return dialog->OnMessage(message, wParam, lParam);
}

// A handled notification's result goes through DWLP_MSGRESULT.
INT_PTR CTarnLibDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom != m_lcFiles) return FALSE;
      SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, OnListNotify(*header));
      return TRUE;
    }
    case WM_CONTEXTMENU:
      OnContextMenu(reinterpret_cast<HWND>(wParam),
                    POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return TRUE;
    case WM_SHOWWINDOW:
      if (wParam) FocusList();
      return FALSE;
    case WM_SETCURSOR:
      if (!OnSetCursor()) return FALSE;
      SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_TIMER:
      if (wParam == kProgressTimer) OnScanProgress();
      return TRUE;
    case WM_START_FIRST_SCAN:
      m_hTips = CreateControlTips(m_hWnd);
      m_model.StartFirstScan();
      BeginScan();
      return TRUE;
    case WM_SCAN_ENDED:
      OnScanEnded();
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    default:
      return FALSE;
  }
}

BOOL CTarnLibDlg::OnInitDialog() {
  m_lcFiles = Item(IDC_FILES);
  m_hIcon = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  if (m_hIcon) {
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  }
  SetText(m_hWnd, kTitle);
  AddTemplateItems();
  ComboBox_SetCurSel(Item(IDC_CATEGORY), m_model.Category());
  FillEntryCombo();
  SetUpFileList(m_lcFiles, m_model);
  WheelOnlyWhenFocused(Item(IDC_CATEGORY));
  WheelOnlyWhenFocused(Item(IDC_ENTRY));
  HWND window = m_hWnd;
  m_model.SetScanWake([window] { PostMessageW(window, WM_SCAN_ENDED, 0, 0); });
  // The tooltips and the first scan wait until the window is up, so that
  // it shows at once.
  SetTimer(m_hWnd, kProgressTimer, kProgressMs, nullptr);
  PostMessageW(m_hWnd, WM_START_FIRST_SCAN, 0, 0);
  return TRUE;
}

// The template's initial selector items: records of control id, add-item
// message, text length and text, ended by a control id of 0.
void CTarnLibDlg::AddTemplateItems() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_TARNLIB_DIALOG),
                              MAKEINTRESOURCEW(RT_SELECTOR_ITEMS));
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* data = static_cast<const char*>(loaded ? LockResource(loaded) : nullptr);
  if (!data) return;
  const size_t size = SizeofResource(module, found);
  size_t at = 0;
  while (at + 8 <= size) {
    uint16_t control = 0, message = 0;
    uint32_t length = 0;
    std::memcpy(&control, data + at, 2);
    std::memcpy(&message, data + at + 2, 2);
    std::memcpy(&length, data + at + 4, 4);
    at += 8;
    if (control == 0 || length > size - at) break;
    const std::string text(data + at, strnlen(data + at, length));
    at += length;
    if (message == SELECTOR_ADD_ITEM) {
      SendMessageW(Item(control), CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(WideFromLibrary(text).c_str()));
    }
  }
}

// The control keeps its items sorted by its own collation, which need not
// be the model's; each item carries its model index, so a choice and the
// model's selection meet by index, never by position.
void CTarnLibDlg::FillEntryCombo() {
  HWND combo = Item(IDC_ENTRY);
  SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
  ComboBox_ResetContent(combo);
  const auto& items = m_model.EntryItems();
  for (size_t index = 0; index < items.size(); ++index) {
    const std::wstring text = WideFromLibrary(items[index]);
    const int at = static_cast<int>(SendMessageW(
        combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    if (at >= 0) ComboBox_SetItemData(combo, at, index);
  }
  int selected = -1;
  for (int at = 0; at < ComboBox_GetCount(combo); ++at) {
    if (static_cast<int>(ComboBox_GetItemData(combo, at)) == m_model.Entry())
      selected = at;
  }
  ComboBox_SetCurSel(combo, selected);
  SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(combo, nullptr, TRUE);
}

void CTarnLibDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDOK:
      OnOK();
      break;
    case IDCANCEL:
      if (m_bModal) {
        EndDialog(m_hWnd, IDCANCEL);
      } else {
        DestroyWindow(m_hWnd);
      }
      break;
    case IDC_SELECT_ALL:
      if (code == BN_CLICKED) OnSelectAll(true);
      break;
    case IDC_DESELECT_ALL:
      if (code == BN_CLICKED) OnSelectAll(false);
      break;
    case IDC_FORWARD:
      break;  // "==>" has no action
    case IDC_CATEGORY:
      if (code == CBN_SELCHANGE) OnSelChangeCategory();
      break;
    case IDC_ENTRY:
      if (code == CBN_SELCHANGE) OnSelChangeEntry();
      break;
    default:
      break;
  }
}

LRESULT CTarnLibDlg::OnListNotify(NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW:
      FillCellText(reinterpret_cast<NMLVDISPINFOW&>(header), m_model);
      return 0;
    case LVN_COLUMNCLICK:
      OnColumnClick(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
      return 0;
    case NM_DBLCLK:
      m_model.ToggleRow(reinterpret_cast<NMITEMACTIVATE&>(header).iItem);
      UpdateCheckedCount();
      return 0;
    case LVN_ITEMCHANGED:
      UpdateCheckedCount();
      return 0;
    case LVN_KEYDOWN:
      OnListKey(reinterpret_cast<NMLVKEYDOWN&>(header).wVKey);
      return 0;
    case LVN_GETINFOTIPW: {
      auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
      const std::wstring path = WideFromUtf8(m_model.RowPath(tip.iItem));
      if (tip.pszText && tip.cchTextMax > 0) {
        lstrcpynW(tip.pszText, path.c_str(), tip.cchTextMax);
      }
      return 0;
    }
    case LVN_ODFINDITEMW:
      return -1;  // typing a name does not jump to a row
    default:
      return 0;
  }
}

// Space checks or unchecks the focused row as a double click does; Ctrl+C
// copies the highlighted rows, Ctrl+A highlights every row. Home, End and
// the arrows are the list's own.
void CTarnLibDlg::OnListKey(WORD key) {
  const bool control = IsKeyDown(VK_CONTROL);
  if (key == VK_SPACE && !control) {
    m_model.ToggleRow(ListView_GetNextItem(m_lcFiles, -1, LVNI_FOCUSED));
    UpdateCheckedCount();
  } else if (key == 'C' && control) {
    CopySelectedRows();
  } else if (key == 'A' && control) {
    SelectAllRows(m_lcFiles);
  }
}

// The highlighted rows and the current row follow their rows through the
// sort: the model keeps them while it reorders.
void CTarnLibDlg::OnColumnClick(int column) {
  m_model.SetHighlight(SelectedRows(m_lcFiles),
                       ListView_GetNextItem(m_lcFiles, -1, LVNI_FOCUSED));
  m_model.ClickColumn(column);
  ShowRows();
  ShowHighlight(m_lcFiles, m_model.HighlightedRows(), m_model.CurrentRow());
}

void CTarnLibDlg::CopySelectedRows() {
  const std::vector<int> rows = SelectedRows(m_lcFiles);
  if (rows.empty()) return;
  if (!CopyTextToClipboard(m_hWnd, m_model.RowsTsv(rows))) {
    MessageBoxW(m_hWnd, L"Cannot copy the rows to the clipboard.",
                L"Tarn Library", MB_OK | MB_ICONWARNING);
  }
}

void CTarnLibDlg::OnContextMenu(HWND source, POINT at) {
  if (source != m_lcFiles) return;
  const int row = RowForMenu(m_lcFiles, at);
  if (row < 0) return;
  if (at.x == -1 && at.y == -1) {
    RECT cell;
    ListView_GetItemRect(m_lcFiles, row, &cell, LVIR_LABEL);
    at = POINT{cell.left, cell.bottom};
    ClientToScreen(m_lcFiles, &at);
  }
  ShowRowMenu(m_hWnd, at, m_model.RowPath(row));
}

void CTarnLibDlg::OnSelChangeCategory() {
  const int category = ComboBox_GetCurSel(Item(IDC_CATEGORY));
  if (category < 0) return;
  FocusList();
  m_model.ChooseCategory(category);
  FillEntryCombo();
  BeginScan();
}

void CTarnLibDlg::OnSelChangeEntry() {
  HWND combo = Item(IDC_ENTRY);
  const int at = ComboBox_GetCurSel(combo);
  if (at < 0) return;
  FocusList();
  m_model.ChooseEntry(static_cast<int>(ComboBox_GetItemData(combo, at)));
  BeginScan();
}

void CTarnLibDlg::OnSelectAll(bool checked) {
  m_model.CheckAll(checked);
  UpdateCheckedCount();
  FocusList();
}

// Enter and the hidden OK button never close the dialog.
void CTarnLibDlg::OnOK() { FocusList(); }

void CTarnLibDlg::OnDestroy() {
  KillTimer(m_hWnd, kProgressTimer);
  m_model.SetScanWake(nullptr);
  m_model.Close();
  if (m_hIcon) DestroyIcon(m_hIcon);
  m_hIcon = nullptr;
}

// While a scan runs the pointer shows it is working, and the window still
// takes input.
bool CTarnLibDlg::OnSetCursor() {
  if (!m_model.IsScanning()) return false;
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
  return true;
}

// The list empties at once; the rows come with WM_SCAN_ENDED.
void CTarnLibDlg::BeginScan() {
  ShowRows();
  SetTimer(m_hWnd, kProgressTimer, kProgressMs, nullptr);
  RefreshCursor();
}

void CTarnLibDlg::OnScanEnded() {
  if (!m_model.CollectScan()) return;
  if (!m_model.IsScanning()) KillTimer(m_hWnd, kProgressTimer);
  ShowRows();
  RefreshCursor();
}

// The pointer over the window changes at once when a scan starts or ends,
// not only at the next mouse move.
void CTarnLibDlg::RefreshCursor() {
  POINT at;
  if (!GetCursorPos(&at)) return;
  HWND under = WindowFromPoint(at);
  if (under != m_hWnd && !IsChild(m_hWnd, under)) return;
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

// The progress shows in the title, in the empty list and in the count.
void CTarnLibDlg::OnScanProgress() {
  if (m_model.IsScanning()) ShowTexts();
}

void CTarnLibDlg::ShowRows() {
  ShowFileRows(m_lcFiles, m_model);
  ShowTexts();
}

void CTarnLibDlg::UpdateCheckedCount() {
  SetText(Item(IDC_COUNT), WideFromUtf8(m_model.CountText()));
}

// The title, the count, the empty list's note and the count's tip, which
// names folders and files that could not be read (they keep their rows).
void CTarnLibDlg::ShowTexts() {
  SetText(m_hWnd, WideFromUtf8(m_model.Title()));
  UpdateCheckedCount();
  SetEmptyNote(m_lcFiles, WideFromUtf8(m_model.EmptyNote()));
  SetControlTip(m_hTips, Item(IDC_COUNT),
                CountTip(m_model.UnreadableText()));
}

void CTarnLibDlg::FocusList() {
  PostMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_lcFiles), TRUE);
}

void ShowWindowProblemBox(const std::wstring& message) {
  MessageBoxW(nullptr, message.c_str(), L"Tarn Library", MB_OK | MB_ICONERROR);
}
