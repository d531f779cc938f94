// Splitting paths into drive, folder, name and extension.
#include "platform/PathParts.h"

#include <gtest/gtest.h>

// Checks that SplitFileName cuts a path into four strings which, joined in order, give the path
// back: the drive keeps its colon, the folder its closing separator and the extension its dot.
// Both kinds of slash separate folders. One PathParts object serves all the cases, so a part left
// over from the case before would show up as a mismatch.
TEST(SplitFileName, FollowsTheRunTimeRules) {
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"readme.txt", "", "", "readme", ".txt"},
      {".clw", "", "", "", ".clw"},                      // empty name part
      {"archive.tar.gz", "", "", "archive.tar", ".gz"},  // last dot counts
      {"Makefile", "", "", "Makefile", ""},
      {"trailing.", "", "", "trailing", "."},
      {"D:\\MSDEV\\_include\\x.h", "D:", "\\MSDEV\\_include\\", "x", ".h"},
      {"a.b\\c", "", "a.b\\", "c", ""},  // a dot in the folder is no extension
      {"dir/sub\\file.RC", "", "dir/sub\\", "file", ".RC"},
      {"C:", "C:", "", "", ""},
      {"", "", "", "", ""},
  };
  PathParts parts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SplitFileName(c.path, parts);
    EXPECT_EQ(parts.szDrive, c.drive);
    EXPECT_EQ(parts.szDir, c.dir);
    EXPECT_EQ(parts.szName, c.name);
    EXPECT_EQ(parts.szExt, c.ext);
  }
}

TEST(SplitFileName, ReplacesEarlierPartsAndAcceptsNull) {
  PathParts parts;
  SplitFileName("C:\\dir\\name.ext", parts);
  // Null gives four empty parts, as an empty path does.
  SplitFileName(nullptr, parts);
  EXPECT_TRUE(parts.szDrive.empty() && parts.szDir.empty() &&
              parts.szName.empty() && parts.szExt.empty());
}

TEST(SplitFileName, HasNoLengthLimit) {
  std::string longName(1000, 'n');
  // A folder of 600 characters and a name of 1000 are both past the 260 of Windows' MAX_PATH.
  std::string path = std::string(600, 'd') + "\\" + longName + ".cpp";
  PathParts parts;
  SplitFileName(path.c_str(), parts);
  EXPECT_EQ(parts.szName, longName);
  EXPECT_EQ(parts.szExt, ".cpp");
}
