// An include folder that exists but cannot be read, for an ordinary user
// (permission bits, and a child process that drops root's rights).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "catalogue/IncludeFolder.h"
#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

TEST(IncludeFolder, UnreadableFolderIsReported) {
  TempTree tree;
  tree.AddFolder("closed");
  tree.AddFolder("unlisted");
  chmod(tree.Path("closed").c_str(), 0);
  chmod(tree.Path("unlisted").c_str(), 0111);  // may be entered, not listed
  const std::string closed = tree.Path("closed");
  const std::string unlisted = tree.Path("unlisted");
  const int faults = RunUnprivileged([&] {
    const FolderCheck first = CheckIncludeFolder(closed);
    const FolderCheck second = CheckIncludeFolder(unlisted);
    const bool named =
        first.message ==
        "include directory '" + closed + "' cannot be read: Permission denied";
    return (first.fault == FolderFault::UNREADABLE && first.error == EACCES &&
            named) +
           (second.fault == FolderFault::UNREADABLE) * 2;
  });
  EXPECT_EQ(faults, 3);
}
