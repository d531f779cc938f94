// The file list as a virtual report list: the control holds no rows, only
// their number, and asks for each visible cell's text when it paints
// (LVN_GETDISPINFO), so a scan of 100,000 files costs no copies. Check flags
// are kept by the model and drawn as check boxes in the "=" column.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

class DialogModel;

// Extended style, the file columns and the empty-note painter of list
// `list`. The columns' widths follow the dialog's units, as its controls do.
void SetUpFileList(HWND list);
// A column's width in pixels of a dialog whose average character is
// `charWidth` pixels wide, for `pixels` at the template's own font.
int ColumnWidthForDialog(int pixels, int charWidth);
// Custom drawing of the list: the "=" cell of each row as a check box
// showing the row's flag. Returns the notification's result.
LRESULT DrawListCell(NMLVCUSTOMDRAW& draw, const DialogModel& model);
// The row whose check box (its "=" cell) is at client point `at`; -1 when
// the point is on none.
int CheckBoxRowAt(HWND list, POINT at);
// Shows the model's rows: their number, the sort arrow, a repaint.
void ShowFileRows(HWND list, const DialogModel& model);
// The text `note` (UTF-16) painted in the middle of the list while it has no
// rows; an empty note paints nothing.
void SetEmptyNote(HWND list, const std::wstring& note);
// Answers the list's request for one cell's text.
void FillCellText(NMLVDISPINFOW& info, const DialogModel& model);
// The arrow of `column` up (ascending) or down; every other column without;
// `column` -1 takes every arrow away.
void ShowSortArrow(HWND list, int column, bool ascending);
// Row positions that are highlighted, in order.
std::vector<int> SelectedRows(HWND list);
// Highlights every row.
void SelectAllRows(HWND list);
// Highlights exactly `rows` and makes `current` the focused row (-1: none).
void ShowHighlight(HWND list, const std::vector<int>& rows, int current);
// The row under screen point `at`, or the focused row when the menu comes
// from the keyboard (`at` of -1, -1); -1 when there is none.
int RowForMenu(HWND list, POINT at);
