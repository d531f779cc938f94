// The entry selector's items read from the master headers of a folder.
#include "catalogue/EntryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Category.h"
#include "catalogue/MasterHeader.h"
#include "platform/Paths.h"
#include "tests/catalogue/CatalogueTree.h"
#include "tests/support/HostSystem.h"

using Texts = std::vector<std::string>;

TEST(EntryList, ItemsAndPreselectionPerCategory) {
  CatalogueTree tree;
  tree.AddFile("StdTarn.h",
               "#include \"crt\\alpha\\a.h\"\n#include \"crt\\Beta\\b.h\"\n"
               "#include <crt/alpha/c.h>\n#include \"api\\zeta\\z.h\"\n"
               "#include \"api\\Net\\n.h\"\n");
  struct Case {
    int category;
    Texts items;
    int selected;
  };
  const Case cases[] = {
      {CATEGORY_CRT, {"<all>", "alpha", "Beta"}, 0},
      {CATEGORY_API, {"<all>", "Net", "zeta"}, 1},
      {CATEGORY_MFC, {"<all>", "Grid"}, 0},
      {CATEGORY_ALL,
       {"<all>", "<root>", "api\\Net", "api\\zeta", "crt\\alpha", "crt\\Beta",
        "mfc\\Grid"},
       0},
      {CATEGORY_ROOT, {"<all>"}, 0},
      {CATEGORY_LIB, {"<all>"}, 0},
      {CATEGORY_COUNT, {"<all>"}, 0},  // no such category
  };
  for (const Case& c : cases) {
    const EntryChoice choice = ListEntries(tree.Path(), c.category);
    EXPECT_EQ(choice.items, c.items) << c.category;
    EXPECT_EQ(choice.selected, c.selected) << c.category;
  }
}

TEST(EntryList, ApiWithoutEntriesHasNoSelection) {
  CatalogueTree tree;
  tree.AddFile("StdTarn.h", "#include \"crt\\alpha\\a.h\"\n");
  const EntryChoice choice = ListEntries(tree.Path(), CATEGORY_API);
  EXPECT_EQ(choice.items, Texts({"<all>"}));
  EXPECT_EQ(choice.selected, -1);
}

TEST(EntryList, HeaderProblems) {
  TempTree tree;  // no master headers at all: no entries, nothing to report
  std::vector<ReadProblem> problems;
  EXPECT_EQ(ListEntries(tree.Path(), CATEGORY_ALL, &problems).items,
            Texts({"<all>", "<root>"}));
  EXPECT_TRUE(problems.empty());
  tree.AddFolder("StdTarn.h");  // a folder where the header should be
  ListEntries(tree.Path(), CATEGORY_ALL, &problems);
  ASSERT_EQ(problems.size(), 1u);  // read once for crt and api
  EXPECT_EQ(problems[0].path, NativeChild(tree.Path(), "StdTarn.h"));
  EXPECT_EQ(problems[0].error, EISDIR);
}

// The include folder is the user's path as it is: a "\" in it is part of a
// folder name, not a separator (on Linux; on Windows it is the separator).
TEST(EntryList, IncludeFolderBytesAreKept) {
  if (kHostIsWindows) GTEST_SKIP() << "\\ separates folders here";
  TempTree tree;
  tree.AddFile("p\\q/StdTarn.h", "crt\\inside\\a.h");
  tree.AddFile("p/q/StdTarn.h", "crt\\elsewhere\\a.h");
  EXPECT_EQ(ListEntries(tree.Path("p\\q"), CATEGORY_CRT).items,
            Texts({"<all>", "inside"}));
}

// A header larger than one read piece: mentions on both sides of the piece
// boundary and one cut by it are all found; the text ends at a NUL.
TEST(EntryList, LongHeaderIsReadInPieces) {
  TempTree tree;
  std::string header(MASTER_HEADER_PIECE - 6, ' ');
  header += "crt\\cut\\a.h\n";  // "crt\cu|t\a.h" across the boundary
  header += std::string(MASTER_HEADER_PIECE, '\n') + "crt\\late\\b.h\n";
  header += std::string("\0crt\\after\\c.h\n", 15);
  tree.AddFile("StdTarn.h", "crt\\early\\x.h\n" + header);
  EXPECT_EQ(ListEntries(tree.Path(), CATEGORY_CRT).items,
            Texts({"<all>", "cut", "early", "late"}));
}

TEST(EntryList, FindEntryByBytesOrShownText) {
  EntryChoice choice;
  choice.items = {"<all>", "\xE0\xE1", "sub", "Sub"};
  EXPECT_EQ(FindEntry(choice, "Sub"), 3);  // exact, case counts
  EXPECT_EQ(FindEntry(choice, "\xE0\xE1"), 1);
  EXPECT_EQ(FindEntry(choice, "аб"), 1);  // the code-page-1251 reading
  EXPECT_EQ(FindEntry(choice, "SUB"), -1);
  EXPECT_EQ(FindEntry(choice, ""), -1);
}

TEST(EntryList, FindCategoryKnowsTheSelectorTexts) {
  EXPECT_EQ(FindCategory("<all>"), CATEGORY_ALL);
  EXPECT_EQ(FindCategory("<root>"), CATEGORY_ROOT);
  EXPECT_EQ(FindCategory("mfc"), CATEGORY_MFC);
  EXPECT_EQ(FindCategory("lib"), CATEGORY_LIB);
  EXPECT_EQ(FindCategory("CRT"), -1);
  EXPECT_EQ(FindCategory(""), -1);
}
