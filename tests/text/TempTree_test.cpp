// The temporary-tree helper the file tests stand on: a folder it cannot make
// fails the test and leaves no path that reaches a real folder.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/SystemInfo.h"
#include "tests/support/HostSystem.h"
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
  SetTestVariable("TEST_TMPDIR", outer.Path("plain").c_str());
  EXPECT_NONFATAL_FAILURE(
      {
        TempTree tree;
        tree.AddFile("a.h");  // must not land anywhere
        g_failedPath = tree.Created() ? "" : tree.Path("a.h");
      },
      "cannot create");
  if (saved.empty()) {
    UnsetTestVariable("TEST_TMPDIR");
  } else {
    SetTestVariable("TEST_TMPDIR", saved.c_str());
  }
  // The failed tree lies below the test program's file, where nothing can be.
  EXPECT_EQ(g_failedPath, RunningProgramPath() + "/no_tree/a.h");
  EXPECT_FALSE(std::filesystem::exists(g_failedPath));
  EXPECT_FALSE(std::filesystem::exists("/a.h"));
}

}  // namespace
