// The dialog's behaviour on its model, without any toolkit or display: the
// selectors, every event, the rows' flags, count and order, scans on the
// worker, and the texts around the list.
#include "catalogue/DialogModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/DialogTexts.h"
#include "catalogue/ExitStatus.h"
#include "catalogue/PathText.h"
#include "platform/Paths.h"
#include "tests/support/HostSystem.h"
#include "tests/catalogue/CatalogueTree.h"
#include "tests/catalogue/TaskQueue.h"

namespace {

using Texts = std::vector<std::string>;

// Whether `path` (a system path) names a file on disk.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileSystemPath(path), error);
}

// `root` as the user may give it: as it is, with a trailing separator, and
// relative to the working folder; on Windows also with "\" throughout, as a
// "\\?\" path, and through the administrative share of its drive and as
// a "\\.\" device path where the system offers them (Wine has no
// administrative shares).
std::vector<std::string> IncludeFolderForms(const std::string& root) {
  std::vector<std::string> forms = {root, root + "/"};
  const std::string working = std::filesystem::current_path().string();
  const std::filesystem::path relative =
      std::filesystem::path(root).lexically_relative(working);
  if (!relative.empty()) forms.push_back(relative.string());
  if (!kHostIsWindows) return forms;
  const std::string plain = ToLibraryPath(root.c_str());
  forms.push_back(plain);
  forms.push_back("\\\\?\\" + plain);
  if (plain.size() > 2 && plain[1] == ':') {
    const std::string shares[] = {
        "\\\\localhost\\" + plain.substr(0, 1) + "$" + plain.substr(2),
        "\\\\.\\" + plain};
    for (const std::string& share : shares) {
      std::error_code error;
      if (std::filesystem::is_directory(FileSystemPath(share), error))
        forms.push_back(share);
    }
  }
  return forms;
}

// "\\?\" and "\\.\" folders: cmd.exe's own commands do not take these
// device paths, so only the file system is asked about them.
bool IsDevicePath(const std::string& folder) {
  return folder.rfind("\\\\?\\", 0) == 0 || folder.rfind("\\\\.\\", 0) == 0;
}

// Counts what the model told its face, and keeps the order it was told in.
struct Heard : DialogModel::Listener {
  int resets = 0, moves = 0, flags = 0, selections = 0, scans = 0;
  std::vector<int> lastOrder;
  Texts log;
  void RowsAboutToReset() override { log.push_back("about to reset"); }
  void RowsReset() override {
    ++resets;
    log.push_back("reset");
  }
  void RowsAboutToMove() override { log.push_back("about to move"); }
  void RowsMoved(const std::vector<int>& order) override {
    ++moves;
    lastOrder = order;
    log.push_back("moved");
  }
  void FlagsChanged() override {
    ++flags;
    log.push_back("flags");
  }
  void SelectionChanged() override {
    ++selections;
    log.push_back("selection");
  }
  void ScanStateChanged() override {
    ++scans;
    log.push_back("scan state");
  }
  // What was heard since the last call.
  Texts Take() { return std::exchange(log, {}); }
};

class DialogModelTest : public ::testing::Test {
 protected:
  DialogModelTest() : model_(queue_.Post(), &heard_) {}

  // Opens the tree on `category` and waits for the first scan's rows.
  void OpenAndScan(int category = CATEGORY_CRT, const char* entry = nullptr) {
    model_.Open(tree_.Path(), category, entry);
    model_.Rescan();
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(queue_.RunUntil([this] { return !model_.IsScanning(); }));
  }
  // Lets the worker's read of the entry items arrive.
  void ReadEntries() {
    ASSERT_TRUE(
        queue_.RunUntil([this] { return !model_.IsReadingEntries(); }));
  }
  // "entry|file" per row, in order.
  Texts Rows() const {
    Texts rows;
    for (int row = 0; row < model_.RowCount(); ++row)
      rows.push_back(std::string(model_.CellText(row, COLUMN_ENTRY)) + "|" +
                     model_.CellText(row, COLUMN_FILE));
    return rows;
  }
  std::string File(int row) const { return model_.CellText(row, COLUMN_FILE); }

  CatalogueTree tree_;
  TaskQueue queue_;
  Heard heard_;
  DialogModel model_;
};

const Texts kCrtRows = {"|CrtTop.h", "alpha|a.h", "alpha|B.cpp", "beta|Beta.h",
                        "beta\\deep|d.h"};

TEST_F(DialogModelTest, StartUpListsCrtAllCheckedByEntryThenFile) {
  OpenAndScan();
  EXPECT_EQ(model_.Category(), CATEGORY_CRT);
  EXPECT_EQ(model_.EntryItems(), Texts({"<all>", "alpha", "beta"}));
  EXPECT_EQ(model_.Entry(), 0);
  EXPECT_EQ(Rows(), kCrtRows);
  EXPECT_EQ(model_.CheckedCount(), 5);
  EXPECT_EQ(model_.CountText(), "5");
  EXPECT_EQ(model_.Title(), DIALOG_TITLE);
  EXPECT_EQ(model_.EmptyNote(), "");
  EXPECT_EQ(model_.SortColumn(), COLUMN_ENTRY);
  EXPECT_TRUE(model_.SortAscending());
  EXPECT_EQ(model_.ExitStatus(), EXIT_OK);
}

TEST_F(DialogModelTest, SelectorsRefillAndRescan) {
  OpenAndScan();
  struct Case {
    const char* label;
    int category;
    int entry;  // -2: keep the preselection
    Texts items;
    int selected;
    Texts rows;
  };
  const Case cases[] = {
      {"api preselects its first entry", CATEGORY_API, -2,
       {"<all>", "Net", "zeta"}, 1, {"Net|n.cpp", "Net|n.h"}},
      {"api <all> lists every api file", CATEGORY_API, 0,
       {"<all>", "Net", "zeta"}, 0, {"Net|n.cpp", "Net|n.h", "zeta|z.h"}},
      {"lib has no entries", CATEGORY_LIB, -2, {"<all>"}, 0, {"|t.lib"}},
      {"root", CATEGORY_ROOT, -2, {"<all>"}, 0,
       {"|MfcTarn.h", "|root.h", "|StdTarn.h", "_private|p.h"}},
      {"<all> with <root>", CATEGORY_ALL, 1,
       {"<all>", "<root>", "api\\Net", "api\\zeta", "crt\\alpha", "crt\\beta",
        "mfc\\Grid"},
       1, {"|MfcTarn.h", "|root.h", "|StdTarn.h", "_private|p.h"}},
      {"back to crt forgets the entry", CATEGORY_CRT, -2,
       {"<all>", "alpha", "beta"}, 0, kCrtRows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model_.ChooseCategory(c.category);
    Settle();
    if (c.entry != -2) {
      model_.ChooseEntry(c.entry);
      Settle();
    }
    EXPECT_EQ(model_.EntryItems(), c.items);
    EXPECT_EQ(model_.Entry(), c.selected);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(model_.CheckedCount(), static_cast<int>(c.rows.size()));
  }
}

TEST_F(DialogModelTest, StartEntryAndOutOfRangeChoices) {
  model_.Open(tree_.Path(), 99, "beta");  // unknown category: crt
  EXPECT_EQ(model_.Category(), CATEGORY_CRT);
  ReadEntries();
  EXPECT_EQ(model_.Entry(), 2);
  model_.Rescan();
  Settle();
  EXPECT_EQ(Rows(), Texts({"beta|Beta.h", "beta\\deep|d.h"}));
  const int scans = heard_.scans;
  model_.ChooseCategory(CATEGORY_COUNT);  // no such item: nothing happens
  model_.ChooseEntry(3);
  EXPECT_EQ(heard_.scans, scans);
  EXPECT_FALSE(model_.IsScanning());
}

// Each row: clicks in order, then the File column from top to bottom and the
// directions of Entry and File.
TEST_F(DialogModelTest, HeaderClicksFollowTheDirectionRules) {
  struct Case {
    const char* label;
    std::vector<int> clicks;
    Texts files;
    bool ascending;
  };
  const Case cases[] = {
      {"first Entry click after a scan descends",
       {COLUMN_ENTRY},
       {"d.h", "Beta.h", "a.h", "B.cpp", "CrtTop.h"},
       false},
      {"File ascends",
       {COLUMN_FILE},
       {"a.h", "B.cpp", "Beta.h", "CrtTop.h", "d.h"},
       true},
      {"File twice descends",
       {COLUMN_FILE, COLUMN_FILE},
       {"d.h", "CrtTop.h", "Beta.h", "B.cpp", "a.h"},
       false},
      {"Size between makes File ascend again",
       {COLUMN_FILE, COLUMN_SIZE, COLUMN_FILE},
       {"a.h", "B.cpp", "Beta.h", "CrtTop.h", "d.h"},
       true},
      {"Size sorts by number",
       {COLUMN_SIZE},
       {"CrtTop.h", "d.h", "B.cpp", "a.h", "Beta.h"},
       true},
      {"Writed sorts by date",
       {COLUMN_WRITED},
       {"Beta.h", "a.h", "B.cpp", "CrtTop.h", "d.h"},
       true},
      {"= with every row checked keeps the order",
       {COLUMN_MARK},
       {"CrtTop.h", "a.h", "B.cpp", "Beta.h", "d.h"},
       true},
      {"a column that does not exist is ignored",
       {FILE_COLUMN_COUNT, -1},
       {"CrtTop.h", "a.h", "B.cpp", "Beta.h", "d.h"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model_.Open(tree_.Path(), CATEGORY_CRT, nullptr);
    model_.Rescan();
    Settle();
    for (int column : c.clicks) model_.ClickColumn(column);
    Texts files;
    for (int row = 0; row < model_.RowCount(); ++row) files.push_back(File(row));
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(model_.SortAscending(), c.ascending);
  }
}

TEST_F(DialogModelTest, FlagsAndCountFollowEveryEvent) {
  OpenAndScan();
  struct Step {
    const char* label;
    std::function<void(DialogModel&)> event;
    int count;
  };
  const Step steps[] = {
      {"double click unchecks", [](DialogModel& m) { m.DoubleClick(1); }, 4},
      {"again checks", [](DialogModel& m) { m.DoubleClick(1); }, 5},
      {"outside the rows is ignored", [](DialogModel& m) { m.DoubleClick(-1); }, 5},
      {"past the rows is ignored", [](DialogModel& m) { m.DoubleClick(5); }, 5},
      {"DeSelect All", [](DialogModel& m) { m.DeselectAll(); }, 0},
      {"double click checks one", [](DialogModel& m) { m.DoubleClick(4); }, 1},
      {"Select All", [](DialogModel& m) { m.SelectAll(); }, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.event(model_);
    EXPECT_EQ(model_.CheckedCount(), step.count);
    EXPECT_EQ(model_.CountText(), std::to_string(step.count));
  }
}

// Flags, the highlighted rows and the current row stay with their files
// whatever the order, and a scan clears the last two and checks every row.
TEST_F(DialogModelTest, FlagsHighlightAndCurrentRowFollowTheirRows) {
  OpenAndScan();
  model_.DoubleClick(1);  // a.h unchecked
  model_.SetHighlightedRows({0, 3});  // CrtTop.h, Beta.h
  model_.SetCurrentRow(4);            // d.h
  for (int column : {COLUMN_SIZE, COLUMN_ENTRY, COLUMN_FILE, COLUMN_WRITED}) {
    SCOPED_TRACE(column);
    model_.ClickColumn(column);
    for (int row = 0; row < model_.RowCount(); ++row)
      EXPECT_EQ(model_.IsChecked(row), File(row) != "a.h") << File(row);
    Texts highlighted;
    for (int row : model_.HighlightedRows()) highlighted.push_back(File(row));
    std::sort(highlighted.begin(), highlighted.end());
    EXPECT_EQ(highlighted, Texts({"Beta.h", "CrtTop.h"}));
    ASSERT_GE(model_.CurrentRow(), 0);
    EXPECT_EQ(File(model_.CurrentRow()), "d.h");
    EXPECT_EQ(heard_.lastOrder.size(), 5u);  // the face hears the order
  }
  model_.ChooseEntry(0);
  Settle();
  EXPECT_TRUE(model_.HighlightedRows().empty());
  EXPECT_EQ(model_.CurrentRow(), -1);
  EXPECT_EQ(model_.CheckedCount(), 5);
}

// A scan's directions: after the scan Entry is ascending and the File order
// within an entry comes from File's direction before the scan, as the
// scan's two sorts flip it.
TEST_F(DialogModelTest, ScanSortsWithTheDirectionsOfItsEnd) {
  OpenAndScan();
  model_.ClickColumn(COLUMN_FILE);  // File now 1: the next scan's flip gives 0
  model_.ChooseEntry(1);            // alpha
  Settle();
  EXPECT_EQ(Rows(), Texts({"alpha|B.cpp", "alpha|a.h"}));
  EXPECT_EQ(model_.SortStates()[COLUMN_ENTRY].nDirection, 1);
  EXPECT_EQ(model_.SortStates()[COLUMN_FILE].nDirection, 0);
}

// The "=" column sorts by the check flag, checked rows first when ascending;
// rows of equal flag keep their order.
TEST_F(DialogModelTest, MarkColumnSortsCheckedRowsFirst) {
  OpenAndScan();
  model_.DoubleClick(1);  // a.h
  model_.DoubleClick(3);  // Beta.h
  model_.ClickColumn(COLUMN_MARK);
  EXPECT_EQ(Rows(), Texts({"|CrtTop.h", "alpha|B.cpp", "beta\\deep|d.h",
                           "alpha|a.h", "beta|Beta.h"}));
  EXPECT_EQ(model_.SortColumn(), COLUMN_MARK);
  EXPECT_TRUE(model_.SortAscending());
  for (int row = 0; row < model_.RowCount(); ++row)
    EXPECT_EQ(model_.IsChecked(row), row < 3) << File(row);
  model_.ClickColumn(COLUMN_MARK);
  EXPECT_EQ(Rows(), Texts({"alpha|a.h", "beta|Beta.h", "|CrtTop.h",
                           "alpha|B.cpp", "beta\\deep|d.h"}));
  EXPECT_FALSE(model_.SortAscending());
}

// Header clicks made while a scan runs give, once its rows come, the rows
// and the arrow that the same clicks after the scan give.
TEST_F(DialogModelTest, ClicksDuringAScanActAsAfterIt) {
  const std::vector<std::vector<int>> clickLists = {{COLUMN_FILE},
                                                    {COLUMN_ENTRY},
                                                    {COLUMN_FILE, COLUMN_FILE},
                                                    {COLUMN_SIZE, COLUMN_FILE},
                                                    {}};
  for (const std::vector<int>& clicks : clickLists) {
    SCOPED_TRACE(::testing::PrintToString(clicks));
    // A scan after a scan always leaves the same directions.
    OpenAndScan();
    OpenAndScan();
    for (int column : clicks) model_.ClickColumn(column);
    const Texts after = Rows();
    const int column = model_.SortColumn();
    const bool ascending = model_.SortAscending();

    OpenAndScan();
    OpenAndScan();
    std::mutex gate;
    gate.lock();
    model_.SetListingFunction(
        [&gate](const CatalogueQuery& query, ListingControl* c) {
          std::lock_guard<std::mutex> wait(gate);
          return ListInWalkOrder(query, c);
        });
    model_.Rescan();
    ASSERT_TRUE(model_.IsScanning());
    for (int click : clicks) model_.ClickColumn(click);
    gate.unlock();
    Settle();
    EXPECT_EQ(Rows(), after);
    EXPECT_EQ(model_.SortColumn(), column);
    EXPECT_EQ(model_.SortAscending(), ascending);
    model_.SetListingFunction(nullptr);
  }
}

// Clicks kept during a cancelled scan are dropped with it.
TEST_F(DialogModelTest, ClicksDuringACancelledScanAreDropped) {
  OpenAndScan();
  std::mutex gate;
  gate.lock();
  model_.SetListingFunction([&gate](const CatalogueQuery& query, ListingControl* c) {
    std::lock_guard<std::mutex> wait(gate);
    return ListInWalkOrder(query, c);
  });
  model_.Rescan();
  model_.ClickColumn(COLUMN_SIZE);
  model_.CancelScan();
  gate.unlock();
  model_.SetListingFunction(nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(Rows(), kCrtRows);
  EXPECT_EQ(model_.SortColumn(), COLUMN_ENTRY);
}

// Typed selector text: the item it names without regard to case, else the
// first item it begins; -1 for text that names none.
TEST_F(DialogModelTest, TypedTextNamesAnItem) {
  model_.Open(tree_.Path(), CATEGORY_ALL, nullptr);
  ReadEntries();
  ASSERT_EQ(model_.EntryItems(),
            Texts({"<all>", "<root>", "api\\Net", "api\\zeta", "crt\\alpha",
                   "crt\\beta", "mfc\\Grid"}));
  struct Case {
    const char* typed;
    int entry;
  };
  const Case entries[] = {
      {"crt\\beta", 5}, {"CRT\\BETA", 5}, {"api\\n", 2},
      {"crt", 4},       {"<", 0},         {"<r", 1},
      {"zzz", -1},      {"", -1},         {"crt\\betax", -1}};
  for (const Case& c : entries) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(model_.TypedEntry(c.typed), c.entry);
  }
  const Case categories[] = {{"MFC", CATEGORY_MFC},
                             {"<ro", CATEGORY_ROOT},
                             {"c", CATEGORY_CRT},
                             {"x", -1},
                             {"", -1}};
  for (const Case& c : categories) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(DialogModel::TypedCategory(c.typed), c.entry);
  }
}

TEST_F(DialogModelTest, ProgressAndCancel) {
  model_.Open(tree_.Path(), CATEGORY_CRT, nullptr);
  ReadEntries();
  std::mutex gate;
  gate.lock();
  model_.SetListingFunction([&gate](const CatalogueQuery& query, ListingControl* c) {
    c->filesFound = 12345;
    std::lock_guard<std::mutex> wait(gate);
    return ListInWalkOrder(query, c);
  });
  model_.Rescan();
  ASSERT_TRUE(model_.IsScanning());
  // The worker sets the counter at once; wait for it without a fixed sleep.
  while (model_.CountText() != "12345") std::this_thread::yield();
  EXPECT_EQ(model_.Title(), std::string(DIALOG_TITLE) + " - Scanning... 12,345 files");
  EXPECT_EQ(model_.EmptyNote(), "Scanning... 12,345 files");
  EXPECT_EQ(model_.RowCount(), 0);
  model_.CancelScan();
  EXPECT_FALSE(model_.IsScanning());
  EXPECT_EQ(model_.Title(), DIALOG_TITLE);
  EXPECT_EQ(model_.EmptyNote(), "");
  EXPECT_EQ(model_.CountText(), "0");
  // The cancelled scan ends now with its rows; the delivery it posts
  // arrives and is dropped.
  const int resets = heard_.resets;
  gate.unlock();
  ASSERT_TRUE(queue_.RunTasks(1));
  EXPECT_EQ(model_.RowCount(), 0);
  EXPECT_EQ(heard_.resets, resets);

  // A new choice replaces a running scan; only the last one shows.
  model_.SetListingFunction(nullptr);
  model_.ChooseCategory(CATEGORY_MFC);
  model_.ChooseCategory(CATEGORY_LIB);
  Settle();
  EXPECT_EQ(Rows(), Texts({"|t.lib"}));
}

TEST(DialogTexts, ProgressGroupsThousands) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "Scanning... 0 files"},
      {1, "Scanning... 1 file"},
      {999, "Scanning... 999 files"},
      {1000, "Scanning... 1,000 files"},
      {1234567, "Scanning... 1,234,567 files"},
  };
  for (const auto& [files, text] : cases) EXPECT_EQ(ScanProgressText(files), text);
}

TEST(DialogTexts, EmptyNoteNamesTheFolderAndItsFault) {
  struct Case {
    FolderFault fault;
    int error;
    const char* note;
  };
  const Case cases[] = {
      {FolderFault::NONE, 0, "No files in this category"},
      {FolderFault::MISSING, ENOENT, "/lib/inc: does not exist"},
      {FolderFault::NOT_FOLDER, ENOTDIR, "/lib/inc: is not a folder"},
      {FolderFault::UNREADABLE, EACCES, "/lib/inc: permission denied"},
      {FolderFault::UNREADABLE, EIO, "/lib/inc: Input/output error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmptyListNote(FolderCheck{c.fault, c.error, ""}, "/lib/inc"),
              c.note);
  }
  // A name that is not UTF-8 reads as code page 1251, as everywhere shown.
  EXPECT_EQ(EmptyListNote(FolderCheck{FolderFault::MISSING, ENOENT, ""},
                          "/\xcf\xf0\xe8"),
            "/При: does not exist");
}

TEST_F(DialogModelTest, EmptyListSaysWhyAndAFolderFaultEndsWithUsage) {
  TempTree empty;
  empty.AddFile("crt/notes.txt", "");
  model_.Open(empty.Path(), CATEGORY_CRT, nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(model_.EmptyNote(), "No files in this category");
  EXPECT_EQ(model_.CountText(), "0");
  EXPECT_EQ(model_.ExitStatus(), EXIT_OK);

  const std::string gone = empty.Path("gone");
  model_.Open(gone, CATEGORY_CRT, nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(model_.EmptyNote(), gone + ": does not exist");
  EXPECT_EQ(model_.ExitStatus(), EXIT_USAGE);
}

// The include folder removed while the window is open: the run ends as one
// whose folder is at fault, though no scan has seen it gone.
TEST_F(DialogModelTest, FolderRemovedWhileOpenEndsWithUsage) {
  TempTree outer;
  outer.AddFile("inc/crt/a/x.h", "");
  model_.Open(outer.Path("inc"), CATEGORY_CRT, nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(model_.ExitStatus(), EXIT_OK);
  std::filesystem::remove_all(outer.Path("inc"));
  EXPECT_EQ(model_.ExitStatus(), EXIT_USAGE);
}

TEST_F(DialogModelTest, RowPathsAndListingText) {
  OpenAndScan();
  EXPECT_EQ(model_.RowPath(4), NativeBelow(AbsoluteNativePath(tree_.Path()),
                                           "crt\\beta\\deep\\d.h"));
  EXPECT_EQ(model_.RowPath(5), "");
  EXPECT_EQ(model_.ListingText({1}),
            "Entry\tFile\tVersion\tWrited\tSize\nalpha\ta.h\t1.02\t02.01.2020\t100\n");
}

// Whatever form the include folder was given in, every row's path names the
// file on disk, with the category folder and the entry in it when the
// Entry leaves them out.
TEST_F(DialogModelTest, RowPathsExistForEveryFormOfTheFolder) {
  tree_.AddFile("crt/alpha/caf\xc3\xa9.h", "");
  // Names that are not UTF-8 (code page 1251), where the system allows them.
  if (!kHostIsWindows) tree_.AddFile("crt/\xcf\xf0\xe8/not-utf8-\xe9.h", "");
  for (const std::string& folder : IncludeFolderForms(tree_.Path())) {
    SCOPED_TRACE(folder);
    for (int category : {CATEGORY_CRT, CATEGORY_ALL}) {
      model_.Open(folder, category, nullptr);
      model_.Rescan();
      Settle();
      ASSERT_GT(model_.RowCount(), 5);
      for (int row = 0; row < model_.RowCount(); ++row) {
        const std::string path = model_.RowPath(row);
        EXPECT_TRUE(FileExists(path)) << path;
      }
      if (kHostIsWindows && category == CATEGORY_CRT &&
          !IsDevicePath(folder)) {
        // What Copy Path puts on the clipboard names the file for cmd.exe.
        for (int row : {0, model_.RowCount() - 1}) {
          const std::string command = "if exist " +
                                      PathText(model_.RowPath(row)) +
                                      " (exit 0) else (exit 1)";
          EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
      }
    }
  }
}

}  // namespace

namespace {

// Unreadable items keep their rows; the title counts them and the summary
// names them, and a clean listing takes both away.
TEST_F(DialogModelTest, UnreadableItemsAreCountedAndNamed) {
  int calls = 0;
  model_.SetListingFunction(
      [&calls](const CatalogueQuery& query, ListingControl* control) {
        CatalogueListing listing = ListInWalkOrder(query, control);
        if (calls++ == 0) {
          listing.problems.push_back({"/lib/crt/locked", EACCES});
          listing.problems.push_back({"/lib/crt/alpha/gone.h", EIO});
        }
        return listing;
      });
  OpenAndScan();
  EXPECT_EQ(model_.RowCount(), 5);
  EXPECT_EQ(model_.Title(), std::string(DIALOG_TITLE) + " - 2 unreadable");
  EXPECT_EQ(model_.UnreadableText(),
            "\n\n2 folder(s) or file(s) could not be read:\n"
            "/lib/crt/locked: Permission denied\n"
            "/lib/crt/alpha/gone.h: Input/output error");
  model_.ChooseEntry(1);
  Settle();
  EXPECT_EQ(model_.Title(), DIALOG_TITLE);
  EXPECT_EQ(model_.UnreadableText(), "");
}

// The listener hears every change in the order a face redraws by: the
// entry items, then a scan that empties the list and fills it, sorts as
// moves, flag changes alone.
TEST_F(DialogModelTest, ListenerHearsEachChangeInOrder) {
  model_.Open(tree_.Path(), CATEGORY_CRT, nullptr);
  EXPECT_EQ(heard_.Take(), Texts({"selection"}));
  model_.Rescan();
  EXPECT_EQ(heard_.Take(), Texts({"about to reset", "reset", "scan state"}));
  Settle();
  EXPECT_EQ(heard_.Take(), Texts({"selection", "about to reset", "reset",
                                  "flags", "scan state"}));
  model_.ClickColumn(COLUMN_SIZE);
  EXPECT_EQ(heard_.Take(), Texts({"about to move", "moved"}));
  EXPECT_EQ(heard_.lastOrder, std::vector<int>({0, 4, 2, 1, 3}));
  model_.DoubleClick(0);
  model_.DoubleClick(-1);  // not on a row: nothing to hear
  model_.SelectAll();
  EXPECT_EQ(heard_.Take(), Texts({"flags", "flags"}));
  model_.ChooseEntry(1);
  EXPECT_EQ(heard_.Take(),
            Texts({"selection", "about to reset", "reset", "scan state"}));
  Settle();
  EXPECT_EQ(heard_.Take(),
            Texts({"about to reset", "reset", "flags", "scan state"}));
  model_.ChooseCategory(CATEGORY_API);
  EXPECT_EQ(heard_.Take(),
            Texts({"selection", "about to reset", "reset", "scan state"}));
  Settle();
  EXPECT_EQ(heard_.Take(), Texts({"selection", "about to reset", "reset",
                                  "flags", "scan state"}));
  EXPECT_EQ(model_.Entry(), 1);
}

// The master headers are read on the worker, so a window shows at once
// whatever they hold: until their items come, "<all>" is the only one.
TEST_F(DialogModelTest, EntryItemsAreReadBehindTheWindow) {
  model_.Open(tree_.Path(), CATEGORY_API, "zeta");
  EXPECT_TRUE(model_.IsReadingEntries());
  EXPECT_EQ(model_.EntryItems(), Texts({"<all>"}));
  model_.Rescan();  // waits for the items
  EXPECT_EQ(model_.RowCount(), 0);
  Settle();
  EXPECT_FALSE(model_.IsReadingEntries());
  EXPECT_EQ(model_.EntryItems(), Texts({"<all>", "Net", "zeta"}));
  EXPECT_EQ(model_.Entry(), 2);
  EXPECT_EQ(Rows(), Texts({"zeta|z.h"}));
}

// The status on close follows the folder as it is then: a folder that was
// missing for one scan and came back ends the run well, even while a later
// scan still runs or was cancelled.
TEST_F(DialogModelTest, ExitStatusFollowsTheFolderAsItIsNow) {
  TempTree outer;
  const std::string folder = outer.Path("inc");
  model_.Open(folder, CATEGORY_CRT, nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(model_.EmptyNote(), folder + ": does not exist");
  EXPECT_EQ(model_.ExitStatus(), EXIT_USAGE);

  outer.AddFile("inc/api/Net/n.h", "");
  std::mutex gate;
  gate.lock();
  model_.SetListingFunction(
      [&gate](const CatalogueQuery& query, ListingControl* control) {
        std::lock_guard<std::mutex> wait(gate);
        return ListInWalkOrder(query, control);
      });
  model_.ChooseCategory(CATEGORY_API);
  EXPECT_EQ(model_.ExitStatus(), EXIT_OK);
  model_.CancelScan();
  EXPECT_EQ(model_.ExitStatus(), EXIT_OK);
  gate.unlock();
}

// A master header that cannot be read is named once, though the entry read
// and the scan (which lists it as a root file) both fail on it.
TEST_F(DialogModelTest, AnUnreadableMasterHeaderIsNamedOnce) {
  TempTree tree;
  tree.AddFolder("StdTarn.h");  // not a file: its read fails
  tree.AddFile("crt/alpha/a.h", "");
  const std::string header = NativeChild(tree.Path(), "StdTarn.h");
  model_.SetListingFunction(
      [&header](const CatalogueQuery& query, ListingControl* control) {
        CatalogueListing listing = ListInWalkOrder(query, control);
        listing.problems.push_back({header, EACCES});
        return listing;
      });
  model_.Open(tree.Path(), CATEGORY_ALL, nullptr);
  model_.Rescan();
  Settle();
  EXPECT_EQ(model_.UnreadableCount(), 1u);
  EXPECT_EQ(model_.Title(), std::string(DIALOG_TITLE) + " - 1 unreadable");
  const std::string text = model_.UnreadableText();
  EXPECT_NE(text.find(header), std::string::npos) << text;
  EXPECT_EQ(text.find(header), text.rfind(header)) << text;
}

}  // namespace
