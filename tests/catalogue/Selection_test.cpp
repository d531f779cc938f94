// The one selection of a run: every category and entry item resolves to the
// rows the dialog's own walk (the oracle, working from the selector indexes
// and texts) reports, and the problems found are named once each.
#include "catalogue/Selection.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/GatherListing.h"
#include "tests/support/ReferenceWalk.h"
#include "tests/support/TempTree.h"

namespace {

using Texts = std::vector<std::string>;

// A tree whose master headers name entries with and without files, in
// several cases, next to folders no header names.
class SelectionTest : public testing::Test {
 protected:
  void SetUp() override {
    tree_.AddFile("StdTarn.h",
                  "#include \"crt\\Sub\\a.h\"\n#include <crt/time/t.h>\n"
                  "#include \"crt\\sub\\x.h\"\n#include \"crt\\empty\\e.h\"\n"
                  "#include \"api\\Win\\w.h\"\n");
    tree_.AddFile("MfcTarn.h", "#include \"mfc\\Frame\\f.h\"\n");
    for (const char* file :
         {"root.h", "_private/p.h", "_private/deep/q.dsw", "crt/crt.h",
          "crt/Sub/Foo.CPP", "crt/Sub/Deeper/x.RC", "crt/time/clock.c",
          "crt/empty/readme.txt", "Crt/Sub/impostor.h", "api/Win/win.h",
          "api/Other/o.h", "mfc/Frame/frame.dsp", "mfc/Frame/Deep/d.h",
          "lib/tools.LIB", "other/Sub/o.h"}) {
      tree_.AddFile(file, "");
    }
  }

  Texts ListedRows(const Selection& selection) {
    Texts rows;
    for (const ListedFile& file :
         GatherLibraryFiles(tree_.Path(), selection.Listing()).files)
      rows.push_back(file.entryPath + "|" + file.name);
    return rows;
  }

  Texts ReferenceRows(int category, int entry, const std::string& text) {
    Texts rows;
    ReferenceWalk walk(tree_.Path(), category, CATEGORIES[category].name, entry,
                       text);
    for (const ReferenceRow& row : walk.Rows())
      rows.push_back(row.entryPath + "|" + row.file.name);
    return rows;
  }

  TempTree tree_;
};

TEST_F(SelectionTest, EveryItemListsWhatTheDialogsWalkReports) {
  int nonEmpty = 0;
  for (int category = 0; category < CATEGORY_COUNT; ++category) {
    Selection selection;
    selection.Open(tree_.Path(), category);
    selection.FillEntries();
    const int items = static_cast<int>(selection.EntryItems().size());
    for (int entry = -1; entry < items; ++entry) {
      ASSERT_TRUE(selection.ChooseEntry(entry));
      SCOPED_TRACE(testing::Message() << CATEGORIES[category].name << " / "
                                      << selection.EntryText());
      const Texts rows = ListedRows(selection);
      EXPECT_EQ(rows, ReferenceRows(category, entry, selection.EntryText()));
      nonEmpty += rows.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(nonEmpty, 15);  // the fixture really lists something
}

TEST_F(SelectionTest, ChoicesOutsideTheItemsChangeNothing) {
  Selection selection;
  selection.Open(tree_.Path(), 42);  // unknown: the start category
  EXPECT_EQ(selection.Category(), CATEGORY_CRT);
  EXPECT_EQ(selection.EntryItems(), Texts({"<all>"}));
  selection.FillEntries();
  EXPECT_EQ(selection.EntryItems(),
            Texts({"<all>", "empty", "Sub", "sub", "time"}));
  EXPECT_TRUE(selection.ChooseEntryNamed("sub"));
  EXPECT_EQ(selection.Entry(), 3);
  EXPECT_FALSE(selection.ChooseEntryNamed("SUB"));
  EXPECT_FALSE(selection.ChooseEntry(5));
  EXPECT_FALSE(selection.ChooseCategory(CATEGORY_COUNT));
  EXPECT_EQ(selection.Entry(), 3);
  EXPECT_EQ(selection.Category(), CATEGORY_CRT);
  EXPECT_EQ(selection.EntryText(), "sub");
}

// The entry read's problems and the scan's, in the order found, each path
// once; a new scan's replace the last scan's, a new entry read all of them.
TEST(Selection, ProblemsAreNamedOnce) {
  auto paths = [](const Selection& selection) {
    Texts named;
    for (const ReadProblem& problem : selection.Problems())
      named.push_back(problem.path);
    return named;
  };
  Selection selection;
  selection.Open("/lib/inc", CATEGORY_ALL);
  selection.TakeEntries({{}, {{"/lib/inc/StdTarn.h", EACCES}}});
  selection.SetScanProblems({{"/lib/inc/crt/x", EIO},
                             {"/lib/inc/StdTarn.h", EACCES},
                             {"/lib/inc/crt/x", EIO}});
  EXPECT_EQ(paths(selection), Texts({"/lib/inc/StdTarn.h", "/lib/inc/crt/x"}));
  selection.SetScanProblems({{"/lib/inc/api/y", EIO}});
  EXPECT_EQ(paths(selection), Texts({"/lib/inc/StdTarn.h", "/lib/inc/api/y"}));
  selection.TakeEntries({});
  EXPECT_EQ(paths(selection), Texts());
}

}  // namespace
