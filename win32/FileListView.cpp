// Virtual report list: columns, cell texts on demand, sort arrow, empty note.
#include "win32/FileListView.h"

#include <algorithm>

#include "catalogue/DialogModel.h"
#include "win32/WideText.h"

namespace {

// Grid lines and full-row selection, the list's own style; tips show the
// whole text of a cut cell, and double buffering keeps a refill from
// flickering.
constexpr DWORD kListExStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                               LVS_EX_INFOTIP | LVS_EX_LABELTIP |
                               LVS_EX_DOUBLEBUFFER;
constexpr UINT_PTR kNoteSubclass = 1;
constexpr wchar_t kNoteProperty[] = L"TarnLib.EmptyNote";

// The template's font (Courier New, 8 points) has characters 7 pixels wide
// at 96 dots per inch: the columns' widths were made for it.
constexpr int kTemplateCharWidth = 7;

// The average character width of the dialog's font as the dialog's units
// use it (a dialog unit across is a quarter of it), whatever font the
// system substituted and at whatever DPI.
int DialogCharWidth(HWND list) {
  RECT units{0, 0, 4, 8};
  if (!MapDialogRect(GetParent(list), &units) || units.right <= 0)
    return kTemplateCharWidth;
  return units.right;
}

// Tip widths are given for 96 dots per inch; the list's own monitor decides.
int ScaledWidth(HWND list, int pixels) {
  const UINT dpi = GetDpiForWindow(list);
  return MulDiv(pixels, dpi ? static_cast<int>(dpi) : 96, 96);
}

void PaintNote(HWND list, const std::wstring& note) {
  RECT area;
  GetClientRect(list, &area);
  RECT header;
  HWND headerWindow = ListView_GetHeader(list);
  if (headerWindow && GetWindowRect(headerWindow, &header)) {
    area.top += header.bottom - header.top;
  }
  HDC dc = GetDC(list);
  if (!dc) return;
  HGDIOBJ oldFont = SelectObject(
      dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  InflateRect(&area, -8, -8);
  DrawTextW(dc, note.c_str(), static_cast<int>(note.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS |
                DT_NOPREFIX);
  SelectObject(dc, oldFont);
  ReleaseDC(list, dc);
}

// Paints the note over an empty list after the list has painted itself.
LRESULT CALLBACK NoteSubclass(HWND list, UINT message, WPARAM wParam,
                              LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    delete static_cast<std::wstring*>(RemovePropW(list, kNoteProperty));
    RemoveWindowSubclass(list, &NoteSubclass, kNoteSubclass);
  }
  const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
  if (message == WM_PAINT && ListView_GetItemCount(list) == 0) {
    const auto* note = static_cast<std::wstring*>(GetPropW(list, kNoteProperty));
    if (note && !note->empty()) PaintNote(list, *note);
  }
  return result;
}

}  // namespace

int ColumnWidthForDialog(int pixels, int charWidth) {
  return MulDiv(pixels, charWidth, kTemplateCharWidth);
}

void SetUpFileList(HWND list) {
  ListView_SetExtendedListViewStyle(list, kListExStyle);
  const int charWidth = DialogCharWidth(list);
  for (int index = 0; index < FILE_COLUMN_COUNT; ++index) {
    const FileColumn& column = FILE_COLUMNS[index];
    std::wstring title = WideFromLibrary(column.title);
    LVCOLUMNW info{};
    info.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    info.fmt = column.align == REPORT_ALIGN_RIGHT ? LVCFMT_RIGHT : LVCFMT_LEFT;
    info.cx = ColumnWidthForDialog(column.width, charWidth);
    info.pszText = title.data();
    info.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, index,
                 reinterpret_cast<LPARAM>(&info));
  }
  // Tips of very long names wrap instead of running off the screen.
  if (HWND tips = ListView_GetToolTips(list)) {
    SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, ScaledWidth(list, 600));
  }
  SetPropW(list, kNoteProperty, new std::wstring());
  SetWindowSubclass(list, &NoteSubclass, kNoteSubclass, 0);
}

void ShowFileRows(HWND list, const DialogModel& model) {
  // A new row count also drops the highlight and the focus of rows that
  // no longer exist.
  ListView_SetItemCountEx(list, model.RowCount(), 0);
  ShowSortArrow(list, model.SortColumn(), model.SortAscending());
  InvalidateRect(list, nullptr, TRUE);
}

void SetEmptyNote(HWND list, const std::wstring& note) {
  auto* stored = static_cast<std::wstring*>(GetPropW(list, kNoteProperty));
  if (!stored || *stored == note) return;
  *stored = note;
  InvalidateRect(list, nullptr, TRUE);
}

void FillCellText(NMLVDISPINFOW& info, const DialogModel& model) {
  LVITEMW& item = info.item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  const std::wstring text =
      WideFromLibrary(model.CellText(item.iItem, item.iSubItem));
  const size_t room = static_cast<size_t>(item.cchTextMax) - 1;
  const size_t length = std::min(text.size(), room);
  text.copy(item.pszText, length);
  item.pszText[length] = L'\0';
}

namespace {

// A check box of the frame control's look, centred in `cell`.
void DrawCheckBox(HDC dc, const RECT& cell, bool checked) {
  const int side = std::min<int>(GetSystemMetrics(SM_CXMENUCHECK),
                                 cell.bottom - cell.top - 2);
  if (side <= 0) return;
  const int left = (cell.left + cell.right - side) / 2;
  const int top = (cell.top + cell.bottom - side) / 2;
  RECT box{left, top, left + side, top + side};
  DrawFrameControl(dc, &box, DFC_BUTTON,
                   DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0));
}

}  // namespace

// Only the "=" cells are drawn here; every other cell is the list's own.
LRESULT DrawListCell(NMLVCUSTOMDRAW& draw, const DialogModel& model) {
  const DWORD stage = draw.nmcd.dwDrawStage;
  if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (stage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
  if (stage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM) ||
      draw.iSubItem != COLUMN_MARK)
    return CDRF_DODEFAULT;
  HWND list = draw.nmcd.hdr.hwndFrom;
  const int row = static_cast<int>(draw.nmcd.dwItemSpec);
  RECT cell;
  if (!ListView_GetSubItemRect(list, row, COLUMN_MARK, LVIR_BOUNDS, &cell))
    return CDRF_DODEFAULT;
  const bool selected =
      ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED;
  const bool focused = GetFocus() == list;
  const int background = !selected ? COLOR_WINDOW
                         : focused ? COLOR_HIGHLIGHT
                                   : COLOR_BTNFACE;
  FillRect(draw.nmcd.hdc, &cell, GetSysColorBrush(background));
  DrawCheckBox(draw.nmcd.hdc, cell, model.IsChecked(row));
  return CDRF_SKIPDEFAULT;
}

int CheckBoxRowAt(HWND list, POINT at) {
  LVHITTESTINFO hit{};
  hit.pt = at;
  const int row = ListView_SubItemHitTest(list, &hit);
  return row >= 0 && hit.iSubItem == COLUMN_MARK ? row : -1;
}

void ShowSortArrow(HWND list, int column, bool ascending) {
  HWND header = ListView_GetHeader(list);
  const int count = Header_GetItemCount(header);
  for (int index = 0; index < count; ++index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageW(header, HDM_GETITEMW, index,
                      reinterpret_cast<LPARAM>(&item)))
      continue;
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (index == column) item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(header, HDM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
  }
}

std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  int row = -1;
  while ((row = ListView_GetNextItem(list, row, LVNI_SELECTED)) >= 0) {
    rows.push_back(row);
  }
  return rows;
}

void SelectAllRows(HWND list) {
  ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
}

void ShowHighlight(HWND list, const std::vector<int>& rows, int current) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  for (int row : rows) {
    ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
  }
  if (current >= 0) {
    ListView_SetItemState(list, current, LVIS_FOCUSED, LVIS_FOCUSED);
    ListView_EnsureVisible(list, current, FALSE);
  }
}

int RowForMenu(HWND list, POINT at) {
  if (at.x == -1 && at.y == -1) {
    return ListView_GetNextItem(list, -1, LVNI_FOCUSED);
  }
  LVHITTESTINFO hit{};
  hit.pt = at;
  ScreenToClient(list, &hit.pt);
  const int row = ListView_SubItemHitTest(list, &hit);
  return (hit.flags & LVHT_ONITEM) ? row : -1;
}
