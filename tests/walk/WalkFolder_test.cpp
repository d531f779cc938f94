// The walk of the include directory: which files each selection reports,
// with the entry paths and row indexes the row callback sees.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "walk/ScanState.h"
#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

namespace {
// What the callback saw for one file: "entry path|file name".
using Rows = std::vector<std::string>;

// Scan passes one of these through the walk's user pointer. A mismatch at one row clears the flag
// for good, and Scan checks it once after the walk.
struct Recorder {
  Rows rows;
  bool consistent = true;  // row indexes, folder and file path as promised
};

// Compares the walk's state with the arguments of the same call. The row index must equal the
// number of rows recorded so far, so it starts at 0 and has no gaps. m_nRows must still equal that
// index, which means the walk counts a file after its callback returns.
int32_t RecordRow(ScanState& state, const char* folder, int32_t row,
                  const FoundFile& file, void* user) {
  auto* recorder = static_cast<Recorder*>(user);
  std::string filePath = std::string(folder) + "\\" + file.name;
  if (row != static_cast<int32_t>(recorder->rows.size()) ||
      row != state.m_nRows || filePath != state.m_strFilePath.GetText() ||
      file.IsFolder()) {
    recorder->consistent = false;
  }
  // The entry path is copied here because it changes during the walk and is empty again once
  // ScanSelection returns.
  recorder->rows.push_back(std::string(state.m_strEntryPath.GetText()) + "|" +
                           file.name);
  return 0;
}

// The sample tree. Listing order is by name without case, so "Crt" comes
// right before "crt" and ".h" first of all.
class WalkFolderTest : public testing::Test {
 protected:
  // Several names are near misses that the expected rows leave out: readme.txt and notes.txt for
  // their extension, .svn for its folder, and fifo.h because it is a pipe despite its name. "Crt"
  // and "crt" must be two folders, so the tree needs a file system that tells case apart.
  void SetUp() override {
    for (const char* file :
         {"StdTarn.h", ".h", "readme.txt", ".svn/entries.h", "_private/p.h",
          "_private/deep/q.dsw", "api/Win/win.h", "api/Win/.clw",
          "Crt/Sub/impostor.h", "crt/crt.h", "crt/Sub/Foo.CPP",
          "crt/Sub/Deeper/x.RC", "crt/time/clock.c", "crt/alpha/notes.txt",
          "lib/tools.LIB", "mfc/Frame/frame.dsp"}) {
      tree_.AddFile(file);
    }
    tree_.AddLink("crt/Sub/loop", "..");  // a link back up is not entered
    ASSERT_EQ(mkfifo(tree_.Path("crt/fifo.h").c_str(), 0644), 0);
    state_.SetIncludeDir(tree_.Path().c_str());
  }

  // Runs one selection with a fresh Recorder on the shared state_. Successive calls therefore also
  // check that a scan starts counting from 0 again and leaves no entry path behind for the next.
  Rows Scan(int category, const char* categoryText, int entry,
            const char* entryText) {
    Recorder recorder;
    int rows = state_.ScanSelection(category, categoryText, entry, entryText,
                                    RecordRow, &recorder);
    EXPECT_TRUE(recorder.consistent);
    EXPECT_EQ(rows, static_cast<int>(recorder.rows.size()));
    EXPECT_EQ(state_.m_nRows, rows);
    EXPECT_STREQ(state_.m_strEntryPath.GetText(), "");  // restored
    return recorder.rows;
  }

  TempTree tree_;
  ScanState state_;
};

TEST_F(WalkFolderTest, ReportsTheFilesOfEachSelection) {
  // Files and folders are sorted together, so "deep" comes before "p.h". "_private" comes before
  // "StdTarn.h" because names compare as lower case: '_' is 0x5F and 's' is 0x73, while a capital
  // 'S', 0x53, would come first.
  const Rows root = {"|.h", "_private\\deep|q.dsw", "_private|p.h",
                     "|StdTarn.h"};
  // Entry paths are relative to the chosen category: Foo.CPP is under "crt\\Sub" for "<all>" but
  // under "Sub" once "crt" is chosen. Choosing "crt" also leaves out "Crt", so category names keep
  // their case.
  struct Case {
    int category;
    const char* categoryText;
    int entry;
    const char* entryText;
    Rows rows;
  } cases[] = {
      // clang-format off
      {0, "<all>",  0, "<all>",
       {"|.h", "_private\\deep|q.dsw", "_private|p.h", "api\\Win|.clw",
        "api\\Win|win.h", "Crt\\Sub|impostor.h", "crt|crt.h",
        "crt\\Sub\\Deeper|x.RC", "crt\\Sub|Foo.CPP", "crt\\time|clock.c",
        "lib|tools.LIB", "mfc\\Frame|frame.dsp", "|StdTarn.h"}},
      {0, "<all>",  1, "<root>",   root},
      {0, "<all>",  2, "crt\\Sub", {"crt\\Sub\\Deeper|x.RC", "crt\\Sub|Foo.CPP"}},
      {0, "<all>",  3, "api\\Win", {"api\\Win|.clw", "api\\Win|win.h"}},
      {1, "<root>", 0, "<all>",    root},
      {2, "crt",    0, "<all>",
       {"|crt.h", "Sub\\Deeper|x.RC", "Sub|Foo.CPP", "time|clock.c"}},
      {3, "api",    0, "<all>",    {"Win|.clw", "Win|win.h"}},
      {4, "mfc",    0, "<all>",    {"Frame|frame.dsp"}},
      {5, "lib",    0, "<all>",    {"|tools.LIB"}},
      {2, "crt",    1, "Sub",      {"Sub\\Deeper|x.RC", "Sub|Foo.CPP"}},
      {2, "crt",    2, "time",     {"time|clock.c"}},
      {3, "api",    1, "Win",      {"Win|.clw", "Win|win.h"}},
      {2, "crt",    1, "alpha",    {}},  // no library file in the entry
      {2, "crt",    1, "sub",      {}},  // entry names keep their case
      // No entry selected: every crt file.
      {2, "crt",   -1, "ignored",
       {"|crt.h", "Sub\\Deeper|x.RC", "Sub|Foo.CPP", "time|clock.c"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " " << c.categoryText
                                    << " / " << c.entry << " " << c.entryText);
    EXPECT_EQ(Scan(c.category, c.categoryText, c.entry, c.entryText), c.rows);
  }
}

TEST_F(WalkFolderTest, CountsRowsWithoutACallback) {
  // WalkFolder takes no selection of its own, so it must be set in the state first. The walk still
  // starts at the include directory, and the four rows are crt.h, x.RC, Foo.CPP and clock.c.
  state_.ApplySelection(2, "crt", 0, "<all>");
  state_.WalkFolder(state_.m_strIncludeDir.GetText(), nullptr, nullptr);
  EXPECT_EQ(state_.m_nRows, 4);
}

// "<root>" and "<all>" are stored as empty strings. The second selection replaces the first, and
// its prefix is the include directory's length plus 3 for "api", with no extra character for a
// separator.
TEST_F(WalkFolderTest, SelectionFieldsFollowTheSelectors) {
  int includeLength = state_.m_strIncludeDir.GetLength();
  state_.ApplySelection(1, "<root>", -1, "<all>");
  EXPECT_STREQ(state_.m_strCategory.GetText(), "");
  EXPECT_STREQ(state_.m_strEntry.GetText(), "");
  EXPECT_EQ(state_.m_nPrefixLen, includeLength);
  state_.ApplySelection(3, "api", 1, "Win");
  EXPECT_STREQ(state_.m_strCategory.GetText(), "api");
  EXPECT_STREQ(state_.m_strEntry.GetText(), "Win");
  EXPECT_EQ(state_.m_nPrefixLen, includeLength + 3);
}

TEST_F(WalkFolderTest, SkipsAFolderThatCannotBeListed) {
  tree_.AddFile("crt/locked/hidden.h");
  // Mode 0 does not stop root from reading a folder, so the scan runs through RunUnprivileged. If
  // the folder were read, hidden.h would make the count 5.
  ASSERT_EQ(chmod(tree_.Path("crt/locked").c_str(), 0), 0);
  ScanState& state = state_;
  int rows = RunUnprivileged([&state] {
    return state.ScanSelection(2, "crt", 0, "<all>", nullptr, nullptr);
  });
  EXPECT_EQ(rows, 4);  // the other crt files are still reported
}

TEST(WalkFolder, MissingIncludeDirectoryGivesNoRows) {
  TempTree tree;
  ScanState state;
  state.SetIncludeDir(tree.Path("missing").c_str());
  EXPECT_EQ(state.ScanSelection(0, "<all>", 0, "<all>", nullptr, nullptr), 0);
}

// Slashes are stored as backslashes and both trailing ones are dropped, but a lone "/" keeps its
// separator instead of becoming empty.
TEST(ScanState, IncludeDirLosesTrailingSeparators) {
  ScanState state;
  state.SetIncludeDir("/srv/lib/include//");
  EXPECT_STREQ(state.m_strIncludeDir.GetText(), "\\srv\\lib\\include");
  state.SetIncludeDir("/");
  EXPECT_STREQ(state.m_strIncludeDir.GetText(), "\\");
}
}  // namespace
