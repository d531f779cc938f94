// The main dialog on the Win32 API: template 102 run by the system's dialog
// manager, its procedure turning the controls' commands and notifications
// into the model's events and drawing what the model holds. Scans run on the
// model's worker; the worker only posts a message, and the rows are taken on
// the window's thread.
#pragma once

#include <windows.h>

#include <string>

class WindowModel;

class CTarnLibDlg {
 public:
  // The dialog over `model`, which must outlive it.
  explicit CTarnLibDlg(WindowModel& model) : m_model(model) {}
  CTarnLibDlg(const CTarnLibDlg&) = delete;
  CTarnLibDlg& operator=(const CTarnLibDlg&) = delete;

  // Runs the dialog modally (DialogBoxParamW) until Escape or the close box;
  // returns the model's exit status, or -1 when the window could not be made.
  int DoModal(HINSTANCE instance);
  // Creates the same dialog without a loop of its own, for a caller that
  // pumps messages itself (the tests); null when it could not be made.
  HWND Create(HINSTANCE instance);
  HWND Window() const { return m_hWnd; }

  // Messages the dialog posts to itself.
  static constexpr UINT WM_START_FIRST_SCAN = WM_APP + 1;
  static constexpr UINT WM_SCAN_ENDED = WM_APP + 2;
  // The title the window shows once started.
  static constexpr wchar_t kTitle[] = L"Tarn Library (01.09.2020)";

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  BOOL OnInitDialog();
  void AddTemplateItems();
  void FillEntryCombo();
  void OnCommand(int id, int code);
  LRESULT OnListNotify(NMHDR& header);
  void OnListKey(WORD key);
  void OnColumnClick(int column);
  void OnContextMenu(HWND source, POINT at);
  void OnSelChangeCategory();
  void OnSelChangeEntry();
  void OnSelectAll(bool checked);
  void OnOK();
  void OnDestroy();
  bool OnSetCursor();
  void BeginScan();
  void OnScanEnded();
  void OnScanProgress();
  void RefreshCursor();
  void ShowRows();
  void UpdateCheckedCount();
  void ShowTexts();
  void FocusList();
  void CopySelectedRows();
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

  WindowModel& m_model;
  HWND m_hWnd = nullptr;
  HWND m_lcFiles = nullptr;
  HWND m_hTips = nullptr;
  HICON m_hIcon = nullptr;
  bool m_bModal = false;
};

// Tells the user about a problem of the window's start, in a message box.
void ShowWindowProblemBox(const std::wstring& message);
