// The main dialog: category and entry selectors over a list of the library's
// files with their versions, dates and sizes, check flags and their count.
//
// The dialog is built from template 102 and runs its start-up when it is
// constructed, so a constructed dialog already lists the first scan. It
// derives from ScanState, which holds the fields the folder walk uses.
#pragma once

#include <QDialog>
#include <QIcon>

#include "catalogue/ModuleFolder.h"
#include "catalogue/RowSort.h"
#include "walk/ScanState.h"

class QComboBox;
class QLabel;
class CReportList;

class CTarnLibDlg : public QDialog, public ScanState {
  Q_OBJECT

 public:
  // The category the window starts with: "crt".
  static constexpr int kStartCategory = 2;

  // Builds the window from its template and runs the start-up sequence on
  // `includeDir` (operating-system form; a missing folder lists nothing).
  // It starts on category index `category`, and on the entry item whose
  // text is `entry` when that is not null and the selector offers it, in
  // place of the category's own preselection.
  explicit CTarnLibDlg(const char* includeDir, int category = kStartCategory,
                       const QString& entry = QString(),
                       QWidget* parent = nullptr);
  // Deletes "arj32.exe" from the program's folder.
  ~CTarnLibDlg() override;

  // Refills the entry selector for `category` (0-5): with `reset` it starts
  // from "<all>" alone; with `prefix` names carry their category path.
  void FillEntryCombo(int category, bool reset, bool prefix);
  // Columns, directions and the first scan.
  void InitFileList();
  // Empties the list and walks the include directory for the selection.
  void RescanFiles();
  // The walk's row callback: one row for `file`; `user` points at a
  // CReportList*. Returns 0.
  static int32_t AddFileRow(ScanState& state, const char* folder, int32_t row,
                            const FoundFile& file, void* user);
  // Shows the number of checked rows in IDC_COUNT.
  void UpdateCheckedCount();
  // Gives every row the flag `checked`.
  void CheckAllRows(bool checked);
  // Sorts by `column`, flipping its direction.
  void SortByColumn(int column);

  QComboBox* m_cbEntry = nullptr;
  QComboBox* m_cbCategory = nullptr;
  QLabel* m_stCount = nullptr;
  CReportList* m_lcFiles = nullptr;
  QIcon m_hIcon;
  LibString m_strFileTitle;  // scratch text of GetFileVersion
  char m_szModuleDir[MODULE_PATH_SIZE] = {};
  SortState m_sort[SORT_STATE_COUNT] = {};
  int32_t m_nColumns = 0;

 public slots:
  // "Select All" and "DeSelect All": every flag, the count, focus to the list.
  void OnSelectAll();
  void OnDeselectAll();
  // "==>": does nothing.
  void OnForward();
  // A row's state changed (`row` -1: many rows): the count is shown again.
  void OnItemChanged(int row);
  // Toggles the flag of `row`; -1 (not on a row) changes nothing.
  void OnDblClick(int row);
  // A header click: SortByColumn on `column`.
  void OnColumnClick(int column);
  // The user chose a category or an entry: refill (category only), rescan.
  void OnSelChangeCategory();
  void OnSelChangeEntry();
  // Enter or the OK command: the list gets the focus, the dialog stays.
  void OnOK();
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BindControls();
  void ConnectControls();
  void OnInitDialog(const char* includeDir, int category, const QString& entry);
  void AddEntryItem(const std::string& text);
  void AddHeaderEntries(const char* header, const char* categoryPath,
                        bool prefix);
  void ScanAndShow();
};

// The dialog that exists, for the plain-function callbacks; null when none.
extern CTarnLibDlg* g_pDlg;
