// The main dialog as a Qt face over the dialog model: category and entry
// selectors over a list of the library's files with their versions, dates
// and sizes, check flags and their count.
//
// The dialog is built from template 102. Its handlers only forward the
// controls' events to the DialogModel (catalogue/DialogModel.h), which holds
// every rule, and it draws what the model holds: the list through a table
// model over the model's rows, the selectors' items, the count, the title,
// the empty note and the busy cursor. Scans run on the model's worker; their
// results come back through a queued call onto this dialog's thread.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DialogModel.h"
#include "catalogue/ModuleFolder.h"

class QComboBox;
class QLabel;
class CReportList;
class FileTableModel;

class CTarnLibDlg : public QDialog, private DialogModel::Listener {
  Q_OBJECT

 public:
  // The category the window starts with: "crt".
  static constexpr int kStartCategory = START_CATEGORY;

  // Builds the window from its template and runs the start-up sequence on
  // `includeDir` (operating-system path, used as the bytes it is; a missing
  // folder lists nothing). It starts on category index `category`, and on
  // the entry item that `entry` names (its bytes or its shown text) when
  // that is not null and the selector offers it, in place of the category's
  // own preselection. The first scan starts from the event loop.
  explicit CTarnLibDlg(const char* includeDir, int category = kStartCategory,
                       const char* entry = nullptr, QWidget* parent = nullptr);
  // Deletes the regular file "arj32.exe", if there is one, from the
  // program's folder as it was taken at construction (m_archiverCleanup).
  ~CTarnLibDlg() override;

  // The behaviour the window shows.
  DialogModel& Model() { return m_model; }
  const DialogModel& Model() const { return m_model; }
  // True while a scan runs or the first one is still waiting to start.
  bool IsScanning() const;
  // Stops the running scan; its rows are never shown. The list stays empty.
  void CancelScan();
  // Replaces the scan function (the catalogue's scan by default), for tests.
  void SetListingFunction(DialogModel::ListingFunction scan);
  // The process's exit status if the run ended now (DialogModel).
  int ExitStatus() const { return m_model.ExitStatus(); }
  // When the template's fixed size is larger than `available` (a large
  // scale factor on a small screen), scales the whole layout down as one
  // piece, through a smaller dialog font, so that every control is in
  // reach; otherwise the template's size stays. The constructor fits the
  // window into its screen; call it only before the first scan.
  void FitInto(const QSize& available);

  QComboBox* m_cbEntry = nullptr;
  QComboBox* m_cbCategory = nullptr;
  QLabel* m_stCount = nullptr;
  CReportList* m_lcFiles = nullptr;
  QIcon m_hIcon;
  // The program's folder, from the real bytes of its path; "" when unknown.
  std::string m_szModuleDir;
  // That folder, held open from construction on: closing deletes arj32.exe
  // from this very folder even when it was renamed or replaced meanwhile.
  std::optional<ArchiverCleanup> m_archiverCleanup;

 public slots:
  // "Select All" and "DeSelect All": every flag, the count, focus to the list.
  void OnSelectAll();
  void OnDeselectAll();
  // "==>": does nothing.
  void OnForward();
  // A double click or Space on `row`; -1 (not on a row) changes nothing.
  void OnDblClick(int row);
  // A header click: the model sorts by `column`.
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
  // DialogModel::Listener: redraw what changed.
  void RowsAboutToReset() override;
  void RowsReset() override;
  void RowsAboutToMove() override;
  void RowsMoved(const std::vector<int>& order) override;
  void FlagsChanged() override;
  void SelectionChanged() override;
  void ScanStateChanged() override;

  void BindControls();
  void ConnectControls();
  void OnInitDialog(const char* includeDir, int category, const char* entry);
  void InitFileList();
  void StartFirstScan();
  void ShowListingTexts();
  void ShowSelectors();
  void TakeTypedText(QComboBox* combo);
  QComboBox* SelectorOf(QObject* watched) const;
  void PassHighlightToModel();
  void SetBusy(bool busy);
  void SetUpListHelpers(const std::string& includeDir);

  DialogModel m_model;
  FileTableModel* m_table = nullptr;
  QTimer m_progress;  // polls the model's progress while a scan runs
  bool m_bFirstScanQueued = false;
  bool m_bBusy = false;
  std::vector<std::string> m_shownEntries;  // the entry selector's items
  double m_fScale = 1.0;  // the layout's scale on a screen too small for it
};

// The dialog that exists; null when none.
extern CTarnLibDlg* g_pDlg;
