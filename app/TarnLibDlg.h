// The main dialog: category and entry selectors over a list of the library's
// files with their versions, dates and sizes, check flags and their count.
//
// The dialog is built from template 102 and runs its start-up when it is
// constructed, so a constructed dialog already lists the first scan. It is a
// thin adapter over the catalogue: the entry items, the scan, the rows, the
// flags and the sorts come from catalogue/, the dialog shows them. It derives
// from ScanState, whose fields describe the selection of the last scan.
#pragma once

#include <QDialog>
#include <QIcon>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/RowSort.h"
#include "walk/ScanState.h"

class QComboBox;
class QLabel;
class CReportList;

class CTarnLibDlg : public QDialog, public ScanState {
  Q_OBJECT

 public:
  // The category the window starts with: "crt".
  static constexpr int kStartCategory = START_CATEGORY;

  // Builds the window from its template and runs the start-up sequence on
  // `includeDir` (operating-system path, used as the bytes it is; a missing
  // folder lists nothing). It starts on category index `category`, and on
  // the entry item that `entry` names (its bytes or its shown text) when
  // that is not null and the selector offers it, in place of the category's
  // own preselection.
  explicit CTarnLibDlg(const char* includeDir, int category = kStartCategory,
                       const QString& entry = QString(),
                       QWidget* parent = nullptr);
  // Deletes the regular file "arj32.exe" from m_szModuleDir, if there is one.
  ~CTarnLibDlg() override;

  // Refills the entry selector for `category` (0-5) from the master headers:
  // with `reset` it holds that category's items alone, otherwise they join
  // the items there; with `prefix` names carry their category path. Selects
  // the category's preselected item (none when there is no such item).
  void FillEntryCombo(int category, bool reset, bool prefix);
  // Columns, directions and the first scan.
  void InitFileList();
  // Scans for the selection (a catalogue call that touches no widget), then
  // shows the rows in walk order.
  void RescanFiles();
  // The query of the current selection; sets the state fields from it.
  CatalogueQuery SelectionQuery();
  // Shows `scan`'s rows, in its order, in place of the list's rows.
  void ShowScanRows(CatalogueScan&& scan);
  // Appends `file` to `list` as row `row` (rows come as 0, 1, 2, ... on an
  // empty list), item data = row; call between the list's BeginUpdate and
  // EndUpdate. Returns 0.
  static int32_t AddFileRow(CReportList& list, int32_t row, FileRow&& file);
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
  // Scratch text of a version read; the catalogue's scan reads versions with
  // its own, so the dialog leaves it empty.
  LibString m_strFileTitle;
  // The program's folder, from the real bytes of its path; "" when unknown.
  std::string m_szModuleDir;
  // The include folder as the caller gave it (never remapped).
  std::string m_strIncludeNative;
  // What the last entry refill (master headers) and the last scan could not
  // read.
  std::vector<ReadProblem> m_entryProblems;
  std::vector<ReadProblem> m_scanProblems;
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
  void SetEntryItems(const std::vector<std::string>& items);
  std::vector<std::string> EntryItems() const;
  void ScanAndShow();
};

// The dialog that exists, for the plain-function callbacks; null when none.
extern CTarnLibDlg* g_pDlg;
