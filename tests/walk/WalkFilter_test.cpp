// Which files each selection lists, with the Entry of each: the walk's
// folder filter against rows written out by hand, and the oracle walk that
// the listing tests compare with against the same rows, so that both read
// the selection rules the same way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/GatherListing.h"
#include "tests/support/ReferenceWalk.h"
#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

namespace {
// "entry path|file name" per file, in walk order.
using Rows = std::vector<std::string>;

Rows RowsOf(const FileListing& listing) {
  Rows rows;
  for (const ListedFile& file : listing.files)
    rows.push_back(file.entryPath + "|" + file.name);
  return rows;
}

Rows RowsOf(const std::vector<ReferenceRow>& reference) {
  Rows rows;
  for (const ReferenceRow& row : reference)
    rows.push_back(row.entryPath + "|" + row.file.name);
  return rows;
}

// Listing order is by name without case, so "Crt" comes right before "crt"
// and ".h" first of all.
class WalkFilterTest : public testing::Test {
 protected:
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
  }

  TempTree tree_;
};

using S = ListingSelection;

TEST_F(WalkFilterTest, ListsTheFilesOfEachSelection) {
  const Rows root = {"|.h", "_private\\deep|q.dsw", "_private|p.h",
                     "|StdTarn.h"};
  const Rows crt = {"|crt.h", "Sub\\Deeper|x.RC", "Sub|Foo.CPP",
                    "time|clock.c"};
  struct Case {
    // The selectors as the dialog keeps them ...
    int category;
    const char* categoryText;
    int entry;
    const char* entryText;
    // ... and the folders they resolve to.
    ListingSelection selection;
    Rows rows;
  } cases[] = {
      // clang-format off
      {0, "<all>",  0, "<all>", S::Everything(),
       {"|.h", "_private\\deep|q.dsw", "_private|p.h", "api\\Win|.clw",
        "api\\Win|win.h", "Crt\\Sub|impostor.h", "crt|crt.h",
        "crt\\Sub\\Deeper|x.RC", "crt\\Sub|Foo.CPP", "crt\\time|clock.c",
        "lib|tools.LIB", "mfc\\Frame|frame.dsp", "|StdTarn.h"}},
      {0, "<all>",  1, "<root>",   S::RootFiles(), root},
      {0, "<all>",  2, "crt\\Sub", S::Entry("crt", "Sub", false),
       {"crt\\Sub\\Deeper|x.RC", "crt\\Sub|Foo.CPP"}},
      {0, "<all>",  3, "api\\Win", S::Entry("api", "Win", false),
       {"api\\Win|.clw", "api\\Win|win.h"}},
      {1, "<root>", 0, "<all>",    S::RootFiles(), root},
      {2, "crt",    0, "<all>",    S::Category("crt"), crt},
      {3, "api",    0, "<all>",    S::Category("api"), {"Win|.clw", "Win|win.h"}},
      {4, "mfc",    0, "<all>",    S::Category("mfc"), {"Frame|frame.dsp"}},
      {5, "lib",    0, "<all>",    S::Category("lib"), {"|tools.LIB"}},
      {2, "crt",    1, "Sub",      S::Entry("crt", "Sub"),
       {"Sub\\Deeper|x.RC", "Sub|Foo.CPP"}},
      {2, "crt",    2, "time",     S::Entry("crt", "time"), {"time|clock.c"}},
      {3, "api",    1, "Win",      S::Entry("api", "Win"), {"Win|.clw", "Win|win.h"}},
      // No library file in the entry; entry names keep their case.
      {2, "crt",    1, "alpha",    S::Entry("crt", "alpha"), {}},
      {2, "crt",    1, "sub",      S::Entry("crt", "sub"), {}},
      // No entry selected: every crt file.
      {2, "crt",   -1, "ignored",  S::Category("crt"), crt},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " " << c.categoryText
                                    << " / " << c.entry << " " << c.entryText);
    const FileListing listing = GatherLibraryFiles(tree_.Path(), c.selection);
    EXPECT_EQ(RowsOf(listing), c.rows);
    EXPECT_TRUE(listing.problems.empty());
    ReferenceWalk reference(tree_.Path(), c.category, c.categoryText, c.entry,
                            c.entryText);
    EXPECT_EQ(RowsOf(reference.Rows()), c.rows);
  }
}

TEST_F(WalkFilterTest, AFolderThatCannotBeListedLeavesTheOthers) {
  tree_.AddFile("crt/locked/hidden.h");
  ASSERT_EQ(chmod(tree_.Path("crt/locked").c_str(), 0), 0);
  const std::string root = tree_.Path();
  int rows = RunUnprivileged([&root] {
    return static_cast<int>(
        GatherLibraryFiles(root, S::Category("crt")).files.size());
  });
  EXPECT_EQ(rows, 4);  // the other crt files are still listed
}
}  // namespace
