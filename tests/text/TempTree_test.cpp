// The temporary-tree helper the file tests stand on: a folder it cannot make
// fails the test and leaves no path that reaches a real folder.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/support/TempTree.h"

namespace {

std::string g_failedPath;  // what a tree that could not be made answered

TEST(TempTree, MakesAndRemovesItsFolder) {
  std::string root;
  {
    TempTree tree;
    ASSERT_TRUE(tree.Created());
    root = tree.Path();
    tree.AddFile("a/b.h", "text");
    EXPECT_TRUE(std::filesystem::is_regular_file(tree.Path("a/b.h")));
  }
  EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(TempTree, FailsTheTestWhenItsFolderCannotBeMade) {
  TempTree outer;
  outer.AddFile("plain");  // a file where the temporary folder should be
  const std::string saved = getenv("TEST_TMPDIR") ? getenv("TEST_TMPDIR") : "";
  setenv("TEST_TMPDIR", outer.Path("plain").c_str(), 1);
  EXPECT_NONFATAL_FAILURE(
      {
        TempTree tree;
        tree.AddFile("a.h");  // must not land anywhere
        g_failedPath = tree.Created() ? "" : tree.Path("a.h");
      },
      "cannot create");
  if (saved.empty()) {
    unsetenv("TEST_TMPDIR");
  } else {
    setenv("TEST_TMPDIR", saved.c_str(), 1);
  }
  EXPECT_EQ(g_failedPath, "/dev/null/a.h");
  EXPECT_FALSE(std::filesystem::exists("/a.h"));
}

}  // namespace
