// The program's folder from its real path (and the older cut at "\"), and
// the close-time clean-up of arj32.exe there.
#include "catalogue/ModuleFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "tests/support/TempTree.h"

TEST(ModuleFolder, FolderIsCutAtTheLastSlashOnly) {
  const std::string deep = "/" + std::string(300, 'd') + "/bin";
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/tarnlib", "/usr/bin"},
      {"/tarnlib", "/"},
      {"tarnlib", ""},
      {"", ""},
      {"/opt/p\\q/tarnlib", "/opt/p\\q"},  // "\" is part of a name
      {deep + "/tarnlib", deep},           // no length cut
  };
  for (const auto& [program, folder] : cases) {
    EXPECT_EQ(ProgramFolder(program), folder) << program;
  }
  EXPECT_EQ(ProgramFolder(RunningProgramPath()).front(), '/');
}

TEST(ModuleFolder, DeletesOnlyTheProgramFoldersRegularFile) {
  TempTree tree;
  tree.AddFile("p\\q/arj32.exe");
  tree.AddFile("p/q/arj32.exe");  // what a "\" mapping would name
  tree.AddFile("p\\q/arj32.txt");
  const std::string folder = ProgramFolder(tree.Path("p\\q/tarnlib"));
  EXPECT_TRUE(DeleteArchiverCopy(folder));
  struct stat status;
  EXPECT_NE(lstat(tree.Path("p\\q/arj32.exe").c_str(), &status), 0);
  EXPECT_EQ(lstat(tree.Path("p/q/arj32.exe").c_str(), &status), 0);
  EXPECT_EQ(lstat(tree.Path("p\\q/arj32.txt").c_str(), &status), 0);
  EXPECT_FALSE(DeleteArchiverCopy(folder));  // already gone
}

TEST(ModuleFolder, KeepsWhatIsNotARegularFile) {
  TempTree tree;
  tree.AddFolder("dir/arj32.exe");
  tree.AddFile("target.exe");
  tree.AddFolder("link");
  tree.AddLink("link/arj32.exe", tree.Path("target.exe"));
  struct stat status;
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("dir")));
  EXPECT_EQ(lstat(tree.Path("dir/arj32.exe").c_str(), &status), 0);
  EXPECT_FALSE(DeleteArchiverCopy(tree.Path("link")));
  EXPECT_EQ(lstat(tree.Path("link/arj32.exe").c_str(), &status), 0);
  EXPECT_EQ(lstat(tree.Path("target.exe").c_str(), &status), 0);
  EXPECT_FALSE(DeleteArchiverCopy(""));
}

TEST(CutToModuleFolder, CutsAtTheLastSeparator) {
  struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"\\usr\\bin\\tarnlib", "\\usr\\bin"},
      {"C:\\TarnLib.exe", "C:"},
      {"tarnlib", ""},
      {"\\tarnlib", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    char folder[MODULE_PATH_SIZE];
    CutToModuleFolder(c.path, folder);
    EXPECT_STREQ(folder, c.folder);
  }
}

TEST(CutToModuleFolder, KeepsWithinItsBuffer) {
  // The separator past the buffer's 259 characters cannot be reached.
  const std::string path = "\\dir\\" + std::string(300, 'x') + "\\tarnlib";
  char folder[MODULE_PATH_SIZE + 8];
  std::memset(folder, '#', sizeof folder);
  CutToModuleFolder(path.c_str(), folder);
  EXPECT_STREQ(folder, "\\dir");
  EXPECT_EQ(folder[MODULE_PATH_SIZE], '#');
}
