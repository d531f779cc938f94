// The close-time clean-up of arj32.exe: only the regular file of that name
// in the folder taken at start-up is ever deleted.
#include "catalogue/ModuleFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/HostSystem.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;

namespace {

// The clean-up of `folder` taken now, run at once.
bool DeleteArchiverCopy(const std::string& folder) {
  return ArchiverCleanup(folder).Run();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

TEST(ModuleFolder, DeletesOnlyTheFolderRegularArchiverCopy) {
  TempTree tree;
  tree.AddFile("bin/arj32.exe");
  tree.AddFile("bin/arj32.txt");
  tree.AddFile("bin/sub/arj32.exe");
  tree.AddFolder("dir/arj32.exe");
  EXPECT_TRUE(DeleteArchiverCopy(tree.Path("bin")));
  EXPECT_FALSE(Exists(tree.Path("bin/arj32.exe")));
  EXPECT_TRUE(Exists(tree.Path("bin/arj32.txt")));
  EXPECT_TRUE(Exists(tree.Path("bin/sub/arj32.exe")));
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("bin")));  // already gone
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("dir")));  // a folder stays
  EXPECT_TRUE(Exists(tree.Path("dir/arj32.exe")));
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("missing")));
  EXPECT_FALSE(DeleteArchiverCopy(""));  // never the working folder's
}

TEST(ModuleFolder, KeepsALinkAndItsTarget) {
  TempTree tree;
  tree.AddFile("target.exe");
  tree.AddFolder("bin");
  std::error_code error;
  fs::create_symlink(tree.Path("target.exe"), tree.Path("bin/arj32.exe"),
                     error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("bin")));
  EXPECT_TRUE(Exists(tree.Path("bin/arj32.exe")));
  EXPECT_TRUE(Exists(tree.Path("target.exe")));
}

// The window opens, the program's folder is renamed and a new folder takes
// its old name with its own arj32.exe; closing the window deletes the copy
// beside the program, in the renamed folder, and never the new folder's.
TEST(ModuleFolder, CleanupFollowsTheFolderTakenAtStart) {
  TempTree tree;
  tree.AddFile("w/real/tarnlib");
  tree.AddFile("w/real/arj32.exe");
  ArchiverCleanup cleanup(ProgramFolder(tree.Path("w/real/tarnlib")));
  fs::rename(tree.Path("w/real"), tree.Path("w/moved"));
  tree.AddFile("w/real/arj32.exe", "someone else's");
  const bool deleted = cleanup.Run();
  EXPECT_TRUE(Exists(tree.Path("w/real/arj32.exe")));  // never the new one
  EXPECT_TRUE(Exists(tree.Path("w/moved/tarnlib")));
  EXPECT_EQ(deleted, !Exists(tree.Path("w/moved/arj32.exe")));
  if (!deleted && kHostIsWindows) {
    GTEST_SKIP() << "Wine does not delete through a folder handle once the "
                    "folder was renamed; Windows does";
  }
  EXPECT_TRUE(deleted);
}

TEST(ModuleFolder, CleanupOfAFolderThatWasGoneAtStartDeletesNothing) {
  TempTree tree;
  ArchiverCleanup cleanup(tree.Path("later"));
  tree.AddFile("later/arj32.exe");
  EXPECT_FALSE(cleanup.Run());
  EXPECT_TRUE(Exists(tree.Path("later/arj32.exe")));
  ArchiverCleanup none{std::string()};
  EXPECT_FALSE(none.Run());
}

TEST(ModuleFolder, RunningProgramsCleanupHoldsItsFolder) {
  // The test program's own folder has no arj32.exe: nothing is deleted, and
  // the folder was found (the program's path is known).
  EXPECT_FALSE(RunningProgramPath().empty());
  ArchiverCleanup cleanup;
  EXPECT_FALSE(cleanup.Run());
}
