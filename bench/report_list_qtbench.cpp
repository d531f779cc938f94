// The file list with 100,000 rows: filling it the way a scan does (walk
// aside: flags and both sorts on the worker, then the view), checking
// every row the way "Select All" does, sorting by each kind of column, and
// copying every row the way Ctrl+C does.
// Runs on Qt's offscreen platform; the dialog is a real one on an empty
// include folder whose list is then filled with generated rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>

#include "app/ReportList.h"
#include "app/TarnLibDlg.h"

namespace {

constexpr int kRows = 100000;

struct GeneratedRow {
  std::string entry, file, version, writed, size;
};

std::vector<GeneratedRow> GenerateRows() {
  std::mt19937 random(7);
  std::vector<GeneratedRow> rows(kRows);
  char text[64];
  for (int i = 0; i < kRows; ++i) {
    GeneratedRow& row = rows[i];
    std::snprintf(text, sizeof text, "Entry%03u\\Sub%u",
                  unsigned(random() % 300), unsigned(random() % 4));
    row.entry = text;
    std::snprintf(text, sizeof text, "File%06u.h",
                  unsigned(random() % 1000000));
    row.file = text;
    std::snprintf(text, sizeof text, "%u.%02u", unsigned(random() % 5),
                  unsigned(random() % 100));
    row.version = text;
    std::snprintf(text, sizeof text, "%02u.%02u.%04u",
                  unsigned(random() % 28 + 1), unsigned(random() % 12 + 1),
                  unsigned(random() % 40 + 1990));
    row.writed = text;
    row.size = std::to_string(random() % 5000000);
  }
  return rows;
}

const std::vector<GeneratedRow>& Rows() {
  static const std::vector<GeneratedRow> rows = GenerateRows();
  return rows;
}

// Fills the dialog's list as a scan does: the generated rows come from the
// scan function, are flagged and sorted on the worker, and are shown when
// their result arrives.
void Fill(CTarnLibDlg& dialog) {
  dialog.SetListingFunction([](const CatalogueQuery&, ListingControl*) {
    CatalogueListing scan;
    for (const GeneratedRow& row : Rows())
      scan.rows.AppendRow(
          {row.entry, row.file, row.version, row.writed, {}, row.size});
    return scan;
  });
  dialog.Model().Rescan();
  while (dialog.IsScanning())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The one dialog of the run; main ends it while the application still
// exists, since a widget cannot be torn down after it.
std::unique_ptr<CTarnLibDlg> g_dialog;

CTarnLibDlg& Dialog() {
  static QTemporaryDir empty;
  if (!g_dialog) {
    g_dialog = std::make_unique<CTarnLibDlg>(
        QFile::encodeName(empty.path()).constData());
  }
  return *g_dialog;
}

void BM_FillRows(benchmark::State& state) {
  for (auto _ : state) Fill(Dialog());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillRows)->Unit(benchmark::kMillisecond);

// "Select All" after "DeSelect All": every flag set, then the count shown.
void BM_SelectAll(benchmark::State& state) {
  CTarnLibDlg& dialog = Dialog();
  Fill(dialog);
  for (auto _ : state) {
    state.PauseTiming();
    dialog.OnDeselectAll();
    state.ResumeTiming();
    dialog.OnSelectAll();
  }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

// One header click on the column; rows start in generated order each time.
void BM_SortByColumn(benchmark::State& state) {
  CTarnLibDlg& dialog = Dialog();
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fill(dialog);
    state.ResumeTiming();
    dialog.OnColumnClick(column);
  }
}
BENCHMARK(BM_SortByColumn)
    ->Arg(0)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

// Ctrl+C with every row highlighted: the listing text of all rows.
void BM_CopyAllRows(benchmark::State& state) {
  CTarnLibDlg& dialog = Dialog();
  Fill(dialog);
  dialog.m_lcFiles->selectAll();
  for (auto _ : state) benchmark::DoNotOptimize(dialog.m_lcFiles->CopyText());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CopyAllRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_dialog.reset();
  return 0;
}
