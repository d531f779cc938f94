// The main dialog: category and entry selectors over a list of the library's
// files with their versions, dates and sizes, check flags and their count.
//
// The dialog is built from template 102 and runs its start-up when it is
// constructed; the first scan is posted to the event loop, so the window
// shows at once and fills when the scan ends. Scans run on a worker thread
// (the window answers input meanwhile, with a busy cursor and the files found
// so far in the title and the count); a new choice cancels a running scan.
// It is a thin adapter over the catalogue: the entry items, the scan, the
// rows, the flags and the sorts come from catalogue/, the dialog shows them.
// It derives from ScanState, whose fields describe the selection of the last
// scan.
#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>
#include <string>
#include <vector>

#include "app/BackgroundScan.h"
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
  // Scans one selection; runs on a worker thread and stops early when the
  // control asks it to.
  using ScanFunction =
      std::function<CatalogueScan(const CatalogueQuery&, ListingControl*)>;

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
  // Columns, directions, and the first scan posted to the event loop.
  void InitFileList();
  // Empties the list, copies the selections into the state fields and starts
  // the scan (a catalogue call that touches no widget) on the worker,
  // cancelling one still running. When it ends the rows are shown in walk
  // order, every row checked, the count shown, and the rows sorted by File,
  // then by Entry.
  void RescanFiles();
  // True while a scan runs or the first one is still waiting to start.
  bool IsScanning() const;
  // Stops the running scan; its rows are never shown. The list stays empty.
  void CancelScan();
  // Replaces the scan function (the catalogue's scan by default), for tests.
  void SetScanFunction(ScanFunction scan);
  // The process's exit status for this run: 2 when the last scan found the
  // include folder missing, not a folder or unreadable (a usage error, as
  // on the command line), otherwise 0.
  int ExitStatus() const { return m_nExitStatus; }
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
  // The worker that runs the scans.
  CBackgroundScan m_scan;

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
  void StartFirstScan();
  void FinishScan();
  void ShowEmptyNote();
  void ShowUnreadableCount();
  void OnScanProgress(const QString& text, quint64 files);
  void SetBusy(bool busy);
  void SetUpListHelpers();
  QByteArray RowPath(int row) const;

  ScanFunction m_scanFunction;
  bool m_bFirstScanQueued = false;
  bool m_bBusy = false;
  int m_nExitStatus = 0;
};

// The dialog that exists, for the plain-function callbacks; null when none.
extern CTarnLibDlg* g_pDlg;
