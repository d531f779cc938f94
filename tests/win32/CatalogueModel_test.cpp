// The native window's model over the catalogue, on the bundled sample
// library: each choice's rows must be exactly the listing of the same
// selection (so Ctrl+C gives `tarnlib --list`), every row's path must name
// its real file, and the events must leave the flags and sort state the
// window draws.
#include "win32/CatalogueModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "catalogue/ListingWriter.h"
#include "catalogue/Selection.h"

namespace {

namespace fs = std::filesystem;

std::vector<int> AllRows(const WindowModel& model) {
  std::vector<int> rows(static_cast<size_t>(model.RowCount()));
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  return rows;
}

// A model whose scans are awaited the way the window awaits them: the wake
// comes on the worker, the rows are collected on the test's thread.
class ModelTest : public testing::Test {
 public:
  void Open(const std::string& includeDir, int category,
            const char* entry = nullptr, const std::string& programDir = "") {
    model = std::make_unique<CatalogueModel>(
        includeDir, category, entry,
        std::make_unique<ArchiverCleanup>(programDir));
    model->SetScanWake([this] {
      std::lock_guard lock(mutex);
      ++wakes;
      woken.notify_all();
    });
  }
  // Waits for the wake of the scan just started, then collects its rows.
  // Collects what the worker delivers (the entry items, then the scan's
  // rows) until the scan has ended.
  void Collect() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
      std::unique_lock lock(mutex);
      woken.wait_for(lock, std::chrono::milliseconds(50),
                     [this] { return wakes > 0; });
      wakes = 0;
      lock.unlock();
      model->CollectScan();
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "no scan result";
    } while (model->IsScanning());
  }
  std::string SelectedEntry() const {
    const int entry = model->Entry();
    if (entry < 0) return std::string();
    return model->EntryItems()[static_cast<size_t>(entry)];
  }
  // The listing of the model's present selection, as `tarnlib --list` makes it.
  std::string ListingTsv() const {
    Selection selection;
    selection.Open(TARN_SAMPLE_DIR, model->Category());
    selection.FillEntries();
    selection.ChooseEntry(model->Entry());
    const Catalogue listed =
        ListCatalogue(CatalogueQuery{TARN_SAMPLE_DIR, selection.Listing()});
    std::vector<int> rows(static_cast<size_t>(listed.RowCount()));
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    return TsvOfRows(listed.Rows(), rows);
  }

  int Checked() const { return std::stoi(model->CountText()); }

  std::mutex mutex;
  std::condition_variable woken;
  int wakes = 0;
  // Last, so that it goes first: its worker may still be waking the test
  // when a test ends, and must have stopped before the wake's state goes.
  std::unique_ptr<CatalogueModel> model;
};

TEST_F(ModelTest, EveryCategoryListsTheListingsRowsWithRealPaths) {
  Open(TARN_SAMPLE_DIR, 2);
  model->StartFirstScan();
  EXPECT_TRUE(model->IsScanning());
  Collect();
  for (int category = 0; category < 6; ++category) {
    SCOPED_TRACE(category);
    if (category != 2) {
      model->ChooseCategory(category);
      Collect();
    }
    ASSERT_GT(model->RowCount(), 0);
    EXPECT_EQ(model->RowsTsv(AllRows(*model)), ListingTsv());
    EXPECT_EQ(Checked(), model->RowCount());
    EXPECT_EQ(model->SortColumn(), 0);
    EXPECT_TRUE(model->SortAscending());
    EXPECT_EQ(model->EmptyNote(), "");
    EXPECT_EQ(model->ExitStatus(), 0);
    for (int row = 0; row < model->RowCount(); ++row) {
      std::string path = model->RowPath(row);
      for (char& c : path) c = c == '\\' ? static_cast<char>(fs::path::preferred_separator) : c;
      EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
  }
}

TEST_F(ModelTest, ApiPreselectsItsFirstEntryAndAnEntryChoiceNarrows) {
  Open(TARN_SAMPLE_DIR, 2);
  model->ChooseCategory(3);
  Collect();
  ASSERT_GE(model->EntryItems().size(), 2u);
  EXPECT_EQ(model->Entry(), 1);
  const std::string entry = SelectedEntry();
  for (int row = 0; row < model->RowCount(); ++row)
    EXPECT_EQ(model->Cell(row, 0).substr(0, entry.size()), entry);
  const int narrowed = model->RowCount();
  model->ChooseEntry(0);  // "<all>"
  Collect();
  EXPECT_GT(model->RowCount(), narrowed);
  EXPECT_EQ(model->RowsTsv(AllRows(*model)), ListingTsv());
}

// Applied in order after a scan of "<all>".
TEST_F(ModelTest, EventsLeaveFlagsCountAndSortState) {
  Open(TARN_SAMPLE_DIR, 0);
  model->StartFirstScan();
  Collect();
  const int rows = model->RowCount();
  struct Step {
    const char* label;
    std::function<void(WindowModel&)> event;
    int checked;
    int sortColumn;
    bool ascending;
  };
  const Step steps[] = {
      {"first Entry click after a scan", [](WindowModel& m) { m.ClickColumn(0); }, rows, 0, false},
      {"File", [](WindowModel& m) { m.ClickColumn(1); }, rows, 1, true},
      {"File again", [](WindowModel& m) { m.ClickColumn(1); }, rows, 1, false},
      {"Size", [](WindowModel& m) { m.ClickColumn(5); }, rows, 5, true},
      {"File after Size", [](WindowModel& m) { m.ClickColumn(1); }, rows, 1, true},
      {"column outside", [](WindowModel& m) { m.ClickColumn(6); }, rows, 1, true},
      {"toggle row 0", [](WindowModel& m) { m.ToggleRow(0); }, rows - 1, 1, true},
      {"toggle row 0 again", [](WindowModel& m) { m.ToggleRow(0); }, rows, 1, true},
      {"toggle outside", [rows](WindowModel& m) { m.ToggleRow(-1); m.ToggleRow(rows); }, rows, 1, true},
      {"DeSelect All", [](WindowModel& m) { m.CheckAll(false); }, 0, 1, true},
      {"Select All", [](WindowModel& m) { m.CheckAll(true); }, rows, 1, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.event(*model);
    EXPECT_EQ(Checked(), step.checked);
    EXPECT_EQ(model->SortColumn(), step.sortColumn);
    EXPECT_EQ(model->SortAscending(), step.ascending);
  }
}

TEST_F(ModelTest, ListEmptiesWhileScanningAndACancelledScanNeverShows) {
  Open(TARN_SAMPLE_DIR, 0);
  model->StartFirstScan();
  EXPECT_TRUE(model->IsScanning());
  EXPECT_EQ(model->RowCount(), 0);
  EXPECT_EQ(model->SortColumn(), -1);
  model->CancelScan();
  EXPECT_FALSE(model->IsScanning());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  model->CollectScan();
  EXPECT_EQ(model->RowCount(), 0);
  EXPECT_FALSE(model->IsScanning());
}

TEST_F(ModelTest, EmptyListSaysWhyAndAFaultyFolderEndsWithStatus2) {
  const fs::path root = fs::temp_directory_path() / "tarn_win32_model_test";
  fs::remove_all(root);
  fs::create_directories(root / "empty");
  struct Case {
    fs::path folder;
    std::string note;
    int status;
  };
  const Case cases[] = {
      {root / "empty", "No files in this category", 0},
      {root / "missing", (root / "missing").string() + ": does not exist", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    Open(c.folder.string(), 2);
    model->StartFirstScan();
    Collect();
    EXPECT_EQ(model->RowCount(), 0);
    EXPECT_EQ(model->EmptyNote(), c.note);
    EXPECT_EQ(model->ExitStatus(), c.status);
  }
  fs::remove_all(root);
}

TEST_F(ModelTest, CloseDeletesTheArchiverBesideTheProgram) {
  const fs::path root = fs::temp_directory_path() / "tarn_win32_close_test";
  fs::remove_all(root);
  fs::create_directories(root);
  std::ofstream(root / "arj32.exe") << "x";
  std::ofstream(root / "other.exe") << "x";
  Open(TARN_SAMPLE_DIR, 2, nullptr, root.string());
  model->StartFirstScan();  // still running when the window closes
  model->Close();
  EXPECT_FALSE(model->IsScanning());
  EXPECT_FALSE(fs::exists(root / "arj32.exe"));
  EXPECT_TRUE(fs::exists(root / "other.exe"));
  fs::remove_all(root);
}

}  // namespace
