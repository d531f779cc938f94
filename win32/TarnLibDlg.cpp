// The main dialog's procedure: events to the model, the model's state to the
// controls.
#include "win32/TarnLibDlg.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>
#include <string>

#include "catalogue/DialogTexts.h"
#include "win32/Clipboard.h"
#include "win32/ControlTips.h"
#include "win32/FileListView.h"
#include "win32/ResourceIds.h"
#include "win32/RowMenu.h"
#include "win32/SelectorWheel.h"
#include "win32/WideText.h"

namespace {

constexpr UINT_PTR kProgressTimer = 1;

void SetText(HWND window, const std::wstring& text) {
  SetWindowTextW(window, text.c_str());
}

bool IsKeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

CTarnLibDlg::CTarnLibDlg(const std::string& includeDir, int category,
                         const char* entry,
                         std::unique_ptr<ArchiverCleanup> cleanup)
    : m_cleanup(std::move(cleanup)),
      m_model([this](std::function<void()> task) { PostTask(std::move(task)); },
              this) {
  m_model.Open(includeDir, category, entry);
}

// The model goes first (it is the last member): its worker is joined while
// the task window is still readable.
CTarnLibDlg::~CTarnLibDlg() {
  if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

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
      if (wParam == kProgressTimer && m_model.IsScanning()) ShowTexts();
      return TRUE;
    case WM_START_FIRST_SCAN:
      m_hTips = CreateControlTips(m_hWnd);
      ShowTexts();
      // A choice made before this message came has started its own scan.
      if (m_bFirstScanQueued) m_model.Rescan();
      m_bFirstScanQueued = false;
      return TRUE;
    case WM_RUN_TASK: {
      std::unique_ptr<std::function<void()>> task(
          reinterpret_cast<std::function<void()>*>(lParam));
      if (task && *task) (*task)();
      return TRUE;
    }
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    case WM_NCDESTROY:
      OnNcDestroy();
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
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(m_hIcon));
  }
  SetText(m_hWnd, WideFromUtf8(DIALOG_TITLE));
  AddTemplateItems();
  SetUpFileList(m_lcFiles);
  SelectionChanged();
  WheelOnlyWhenFocused(Item(IDC_CATEGORY));
  WheelOnlyWhenFocused(Item(IDC_ENTRY));
  OpenTaskWindow();
  // The tooltips and the first scan wait until the window is up, so that
  // it shows at once.
  m_bFirstScanQueued = true;
  PostMessageW(m_hWnd, WM_START_FIRST_SCAN, 0, 0);
  return TRUE;
}

// Runs on the worker's thread: hands `task` to the window's thread. A task
// that finds no window (not yet up, or gone) is dropped; the model's worker
// only posts the delivery of a scan, which then has no one to show it.
void CTarnLibDlg::PostTask(std::function<void()> task) {
  auto held = std::make_unique<std::function<void()>>(std::move(task));
  std::lock_guard<std::mutex> lock(m_taskMutex);
  if (!m_taskWindow) {
    if (!m_bTaskWindowGone) m_earlyTasks.push_back(std::move(held));
    return;
  }
  if (PostMessageW(m_taskWindow, WM_RUN_TASK, 0,
                   reinterpret_cast<LPARAM>(held.get())))
    held.release();
}

// The window is up: tasks that came before it are posted to it, in order.
void CTarnLibDlg::OpenTaskWindow() {
  std::lock_guard<std::mutex> lock(m_taskMutex);
  m_taskWindow = m_hWnd;
  for (auto& held : m_earlyTasks) {
    if (PostMessageW(m_hWnd, WM_RUN_TASK, 0,
                     reinterpret_cast<LPARAM>(held.get())))
      held.release();
  }
  m_earlyTasks.clear();
}

// Tasks still waiting when the window goes are deleted unrun.
void CTarnLibDlg::DropPostedTasks() {
  MSG message;
  while (PeekMessageW(&message, m_hWnd, WM_RUN_TASK, WM_RUN_TASK, PM_REMOVE)) {
    delete reinterpret_cast<std::function<void()>*>(message.lParam);
  }
}

// The template's initial selector items: records of control id, add-item
// message, text length and text, ended by a control id of 0.
void CTarnLibDlg::AddTemplateItems() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_TARNLIB_DIALOG),
                              MAKEINTRESOURCEW(RT_SELECTOR_ITEMS));
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* data =
      static_cast<const char*>(loaded ? LockResource(loaded) : nullptr);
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
      if (code != BN_CLICKED) break;
      m_model.SelectAll();
      FocusList();
      break;
    case IDC_DESELECT_ALL:
      if (code != BN_CLICKED) break;
      m_model.DeselectAll();
      FocusList();
      break;
    case IDC_FORWARD:
      break;  // "==>" has no action
    case IDC_CATEGORY:
      if (code == CBN_SELCHANGE) OnSelChangeCategory();
      OnSelectorEdit(IDC_CATEGORY, code);
      break;
    case IDC_ENTRY:
      if (code == CBN_SELCHANGE) OnSelChangeEntry();
      OnSelectorEdit(IDC_ENTRY, code);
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
      m_model.DoubleClick(reinterpret_cast<NMITEMACTIVATE&>(header).iItem);
      return 0;
    case NM_CLICK: {
      // A click on a row's check box toggles its flag as a double click does.
      const int row = CheckBoxRowAt(
          m_lcFiles, reinterpret_cast<NMITEMACTIVATE&>(header).ptAction);
      if (row >= 0) m_model.DoubleClick(row);
      return 0;
    }
    case NM_CUSTOMDRAW:
      return DrawListCell(reinterpret_cast<NMLVCUSTOMDRAW&>(header), m_model);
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
    m_model.DoubleClick(ListView_GetNextItem(m_lcFiles, -1, LVNI_FOCUSED));
  } else if (key == 'C' && control) {
    CopySelectedRows();
  } else if (key == 'A' && control) {
    SelectAllRows(m_lcFiles);
  }
}

// The highlighted rows and the current row follow their rows through the
// sort: the model keeps them while it reorders, and RowsMoved shows them.
void CTarnLibDlg::OnColumnClick(int column) {
  m_model.SetHighlightedRows(SelectedRows(m_lcFiles));
  m_model.SetCurrentRow(ListView_GetNextItem(m_lcFiles, -1, LVNI_FOCUSED));
  m_model.ClickColumn(column);
}

void CTarnLibDlg::CopySelectedRows() {
  const std::vector<int> rows = SelectedRows(m_lcFiles);
  if (rows.empty()) return;
  if (!CopyTextToClipboard(m_hWnd, m_model.ListingText(rows))) {
    MessageBoxW(m_hWnd, WideFromUtf8(COPY_ROWS_FAILURE).c_str(),
                WideFromUtf8(MESSAGE_CAPTION).c_str(), MB_OK | MB_ICONWARNING);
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

// The selectors hold the model's items in the model's order, so a choice's
// position is the model's index.
void CTarnLibDlg::OnSelChangeCategory() {
  const int category = ComboBox_GetCurSel(Item(IDC_CATEGORY));
  if (category < 0) return;
  FocusList();
  m_bFirstScanQueued = false;
  m_model.ChooseCategory(category);
}

void CTarnLibDlg::OnSelChangeEntry() {
  const int entry = ComboBox_GetCurSel(Item(IDC_ENTRY));
  if (entry < 0) return;
  FocusList();
  m_bFirstScanQueued = false;
  m_model.ChooseEntry(entry);
}

// Text the user typed into a selector is taken when the selector loses the
// focus (Enter moves the focus to the list); a selector left untouched
// changes nothing, as when the window starts.
void CTarnLibDlg::OnSelectorEdit(int id, int code) {
  bool& typed = id == IDC_ENTRY ? m_bEntryTyped : m_bCategoryTyped;
  if (code == CBN_EDITCHANGE) typed = true;
  if (code != CBN_KILLFOCUS || !typed) return;
  typed = false;
  TakeTypedText(id);
}

// Typed text: the item it names is chosen, or the selected item's text
// comes back.
void CTarnLibDlg::TakeTypedText(int id) {
  HWND combo = Item(id);
  const int length = GetWindowTextLengthW(combo);
  std::wstring typed(static_cast<size_t>(length) + 1, L'\0');
  typed.resize(GetWindowTextW(combo, typed.data(), length + 1));
  const std::string text = Utf8FromWide(typed);
  const bool entry = id == IDC_ENTRY;
  const int item =
      entry ? m_model.TypedEntry(text) : DialogModel::TypedCategory(text);
  const int selected = entry ? m_model.Entry() : m_model.Category();
  ComboBox_SetCurSel(combo, item >= 0 ? item : selected);
  if (item < 0 || item == selected) return;
  m_bFirstScanQueued = false;
  if (entry) {
    m_model.ChooseEntry(item);
  } else {
    m_model.ChooseCategory(item);
  }
}

// Enter and the hidden OK button never close the dialog.
void CTarnLibDlg::OnOK() { FocusList(); }

// Closing stops the scan and deletes "arj32.exe" beside the program.
void CTarnLibDlg::OnDestroy() {
  KillTimer(m_hWnd, kProgressTimer);
  m_model.CancelScan();
  if (m_cleanup) m_cleanup->Run();
  m_cleanup.reset();
  if (m_hIcon) DestroyIcon(m_hIcon);
  m_hIcon = nullptr;
}

void CTarnLibDlg::OnNcDestroy() {
  {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_taskWindow = nullptr;
    m_bTaskWindowGone = true;
    m_earlyTasks.clear();
  }
  DropPostedTasks();
  m_hWnd = nullptr;
  m_lcFiles = nullptr;
  m_hTips = nullptr;
}

// While a scan runs the pointer shows it is working, and the window still
// takes input.
bool CTarnLibDlg::OnSetCursor() {
  if (!m_model.IsScanning()) return false;
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
  return true;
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

// The title, the count, the empty list's note and the count's tip, which
// names folders and files that could not be read (they keep their rows).
void CTarnLibDlg::ShowTexts() {
  SetText(m_hWnd, WideFromUtf8(m_model.Title()));
  SetText(Item(IDC_COUNT), WideFromUtf8(m_model.CountText()));
  SetEmptyNote(m_lcFiles, WideFromUtf8(m_model.EmptyNote()));
  SetControlTip(m_hTips, Item(IDC_COUNT),
                WideFromUtf8(CountTipText(m_model.UnreadableText())));
}

void CTarnLibDlg::FocusList() {
  PostMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_lcFiles),
               TRUE);
}

// What the model tells, drawn. Before the window is up there is nothing to
// draw; OnInitDialog draws the state the model has then.

void CTarnLibDlg::RowsReset() {
  if (m_lcFiles) ShowFileRows(m_lcFiles, m_model);
}

void CTarnLibDlg::RowsMoved(const std::vector<int>& /*order*/) {
  if (!m_lcFiles) return;
  ShowFileRows(m_lcFiles, m_model);
  ShowHighlight(m_lcFiles, m_model.HighlightedRows(), m_model.CurrentRow());
}

void CTarnLibDlg::FlagsChanged() {
  if (!m_hWnd) return;
  SetText(Item(IDC_COUNT), WideFromUtf8(m_model.CountText()));
  InvalidateRect(m_lcFiles, nullptr, FALSE);  // the check boxes
}

// The entry selector is refilled only when its items changed: an entry
// choice arrives inside the selector's own notification, which must keep its
// items under it.
void CTarnLibDlg::SelectionChanged() {
  if (!m_hWnd) return;
  ComboBox_SetCurSel(Item(IDC_CATEGORY), m_model.Category());
  HWND combo = Item(IDC_ENTRY);
  if (m_shownEntries != m_model.EntryItems()) {
    m_shownEntries = m_model.EntryItems();
    SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
    ComboBox_ResetContent(combo);
    for (const std::string& item : m_shownEntries) {
      SendMessageW(combo, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(WideFromLibrary(item).c_str()));
    }
    SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
  }
  ComboBox_SetCurSel(combo, m_model.Entry());
}

// A running scan's progress is polled on a timer of the window's own.
void CTarnLibDlg::ScanStateChanged() {
  if (!m_hWnd) return;
  if (m_model.IsScanning()) {
    SetTimer(m_hWnd, kProgressTimer, PROGRESS_POLL_MS, nullptr);
  } else {
    KillTimer(m_hWnd, kProgressTimer);
  }
  ShowTexts();
  RefreshCursor();
}

void ShowWindowProblemBox(const std::wstring& message) {
  MessageBoxW(nullptr, message.c_str(), WideFromUtf8(MESSAGE_CAPTION).c_str(),
              MB_OK | MB_ICONERROR);
}
