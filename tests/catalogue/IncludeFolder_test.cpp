// Checking the include folder argument; finding the sample library.
#include "catalogue/IncludeFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempTree.h"

TEST(IncludeFolder, EachFaultHasItsMessage) {
  TempTree tree;
  tree.AddFile("file.h");
  tree.AddFolder("x\\y");
  struct Case {
    std::string path;
    FolderFault fault;
    std::string message;
  };
  const Case cases[] = {
      {tree.Path(), FolderFault::NONE, ""},
      {tree.Path("x\\y"), FolderFault::NONE, ""},  // "\" is part of the name
      {"", FolderFault::EMPTY, "the include directory argument is empty"},
      {tree.Path("gone"), FolderFault::MISSING,
       "include directory '" + tree.Path("gone") + "' does not exist"},
      {tree.Path("file.h/below"), FolderFault::MISSING,
       "include directory '" + tree.Path("file.h/below") + "' does not exist"},
      {tree.Path("file.h"), FolderFault::NOT_FOLDER,
       "include directory '" + tree.Path("file.h") + "' is not a folder"},
  };
  for (const Case& c : cases) {
    const FolderCheck check = CheckIncludeFolder(c.path);
    EXPECT_EQ(check.fault, c.fault) << c.path;
    EXPECT_EQ(check.message, c.message) << c.path;
  }
}

// Installed beside the program comes first, then "examples/include" next to
// it; a program with neither finds none (no source-tree path is built in: a
// build copies the sample to the installed place relative to its program).
TEST(IncludeFolder, SampleLibraryPlaces) {
  TempTree tree;
  const auto clean = [&](const char* relative) {
    return std::filesystem::path(tree.Path(relative))
        .lexically_normal()
        .string();
  };
  tree.AddFolder("bin/examples/include");
  const std::string program = tree.Path("bin/tarnlib");
  EXPECT_EQ(FindSampleLibrary(program), clean("bin/examples/include"));
  tree.AddFolder("share/tarnlib/include");
  EXPECT_EQ(FindSampleLibrary(program), clean("share/tarnlib/include"));
  // Windows resolves ".." by the text alone, so the program sits where
  // neither place exists, even by the text.
  EXPECT_EQ(FindSampleLibrary(tree.Path("deep/nowhere/tarnlib")), "");
}
