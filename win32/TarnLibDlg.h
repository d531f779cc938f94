// The main dialog on the Win32 API: template 102 run by the system's dialog
// manager, a face over the dialog model (catalogue/DialogModel.h) as the Qt
// window is. Its procedure forwards the controls' commands and notifications
// to the model, and it draws what the model tells it has changed. A scan
// runs on the model's worker, which hands its result over by posting a task
// to this dialog; the task runs on the window's thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/DialogModel.h"
#include "catalogue/ModuleFolder.h"

class CTarnLibDlg : private DialogModel::Listener {
 public:
  // The dialog on `includeDir` (UTF-8 path), starting on category index
  // `category` and on the entry item `entry` names (null or an item the
  // selector does not offer: the category's preselection). `cleanup` (may be
  // null) deletes "arj32.exe" beside the program when the window closes.
  CTarnLibDlg(const std::string& includeDir, int category, const char* entry,
              std::unique_ptr<ArchiverCleanup> cleanup = nullptr);
  CTarnLibDlg(const CTarnLibDlg&) = delete;
  CTarnLibDlg& operator=(const CTarnLibDlg&) = delete;
  ~CTarnLibDlg() override;

  // Runs the dialog modally (DialogBoxParamW) until Escape or the close box;
  // returns the model's exit status, or -1 when the window could not be made.
  int DoModal(HINSTANCE instance);
  // Creates the same dialog without a loop of its own, for a caller that
  // pumps messages itself (the tests); null when it could not be made.
  HWND Create(HINSTANCE instance);
  HWND Window() const { return m_hWnd; }

  // The behaviour the window shows (tests replace its listing function).
  DialogModel& Model() { return m_model; }

  // Messages the dialog posts to itself: the first scan once the window is
  // up, and a task of the model's worker (LPARAM: a std::function<void()>
  // made with new, run and deleted by the window).
  static constexpr UINT WM_START_FIRST_SCAN = WM_APP + 1;
  static constexpr UINT WM_RUN_TASK = WM_APP + 2;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  BOOL OnInitDialog();
  void AddTemplateItems();
  void OnCommand(int id, int code);
  LRESULT OnListNotify(NMHDR& header);
  void OnListKey(WORD key);
  void OnColumnClick(int column);
  void OnContextMenu(HWND source, POINT at);
  void OnSelChangeCategory();
  void OnSelChangeEntry();
  void OnSelectorEdit(int id, int code);
  void TakeTypedText(int id);
  void OnOK();
  void OnDestroy();
  void OnNcDestroy();
  bool OnSetCursor();
  void PostTask(std::function<void()> task);
  void OpenTaskWindow();
  void DropPostedTasks();
  void RefreshCursor();
  void ShowTexts();
  void FocusList();
  void CopySelectedRows();
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

  // DialogModel::Listener: redraw what changed.
  void RowsReset() override;
  void RowsMoved(const std::vector<int>& order) override;
  void FlagsChanged() override;
  void SelectionChanged() override;
  void ScanStateChanged() override;

  std::unique_ptr<ArchiverCleanup> m_cleanup;
  HWND m_hWnd = nullptr;
  HWND m_lcFiles = nullptr;
  HWND m_hTips = nullptr;
  HICON m_hIcon = nullptr;
  bool m_bModal = false;
  bool m_bFirstScanQueued = false;
  bool m_bCategoryTyped = false;  // typed into since it last had the focus
  bool m_bEntryTyped = false;
  std::vector<std::string> m_shownEntries;  // the entry selector's items
  // The window the worker posts its tasks to; null before the window is up,
  // when a task waits in m_earlyTasks (the entry items are read from the
  // constructor on), and once it is going, when a task is dropped instead.
  std::mutex m_taskMutex;
  HWND m_taskWindow = nullptr;
  bool m_bTaskWindowGone = false;
  std::vector<std::unique_ptr<std::function<void()>>> m_earlyTasks;
  DialogModel m_model;
};

// Tells the user about a problem of the window's start, in a message box.
void ShowWindowProblemBox(const std::wstring& message);
