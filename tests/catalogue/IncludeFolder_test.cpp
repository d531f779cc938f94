// Checking the include folder argument; finding the sample library.
#include "catalogue/IncludeFolder.h"

#include <gtest/gtest.h>

#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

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
  EXPECT_EQ(FindSampleLibrary(tree.Path("nowhere/tarnlib")), "");
}
