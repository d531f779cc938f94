// Folder listings: what is listed, in which order, with which fields.
#include "platform/FolderEnum.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/support/ListFolder.h"
#include "tests/support/TempTree.h"

namespace {
std::vector<std::string> NamesOf(const std::vector<FoundFile>& records) {
  std::vector<std::string> names;
  for (const FoundFile& record : records) names.push_back(record.name);
  return names;
}
}  // namespace

TEST(FolderEnum, SortsByNameWithoutCaseThenByBytes) {
  TempTree tree;
  // Windows keeps one of "A.h" and "a.h" only; the bytes decide elsewhere.
  for (const char* name : {"b.h", "a.h", "B", "_x", "Zeta", "10", "1"}) {
    tree.AddFile(name);
  }
  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  // "." and ".." are not listed; "_" (0x5F) sorts before the letters.
  EXPECT_EQ(NamesOf(records), (std::vector<std::string>{
                                  "1", "10", "_x", "a.h", "B", "b.h", "Zeta"}));
}

TEST(FolderEnum, NamesAreUtf8AndFoldersAreMarked) {
  TempTree tree;
  {
    // Made through the platform's own file access, which reads the name as
    // UTF-8 on Windows too.
    PlatformFile file;
    ASSERT_TRUE(file.OpenForWriting((tree.Path() + "/Привет.h").c_str()));
    ASSERT_TRUE(file.WriteExact("12345", 5));
  }
  tree.AddFolder("sub");
  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "sub");
  EXPECT_EQ(records[0].attributes, FOUND_FOLDER);
  EXPECT_EQ(records[0].size, 0u);
  EXPECT_EQ(records[1].name, "Привет.h");  // bytes above 0x7F sort last
  EXPECT_EQ(records[1].attributes, 0u);
  EXPECT_EQ(records[1].size, 5u);
}

TEST(FolderEnum, RecordsCarryFullSizeAndWriteTime) {
  TempTree tree;
  tree.AddFile("big.lib");
  // Past 4 GiB: the high part of the size must survive.
  const uint64_t bigSize = (uint64_t{1} << 32) + 7;
  std::error_code error;
  std::filesystem::resize_file(tree.Path("big.lib"), bigSize, error);
  if (error) GTEST_SKIP() << "no room for a 4 GiB file: " << error.message();
  const int64_t now = static_cast<int64_t>(std::time(nullptr));

  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].attributes, 0u);
  EXPECT_EQ(records[0].size, bigSize);
  // Written just now, give or take a clock tick of the file system.
  EXPECT_NEAR(UnixTimeFromFileTime(records[0].lastWriteTime), now, 60);
}

TEST(FolderEnum, FileTimeConversions) {
  EXPECT_EQ(FileTimeFromUnixTime(0, 0), 116444736000000000ull);
  EXPECT_EQ(UnixTimeFromFileTime(116444736000000000ull), 0);
  EXPECT_EQ(UnixTimeFromFileTime(0), -11644473600);
  EXPECT_EQ(UnixTimeFromFileTime(UINT64_MAX), 1844674407370 - 11644473600);
  EXPECT_EQ(UnixTimeFromFileTime(FileTimeFromUnixTime(-86400, 0)), -86400);
  EXPECT_EQ(FileTimeFromUnixTime(-11644473600, 99), 0u);  // first tick
  // The last second of the range still converts, the next one does not.
  const int64_t last = INT64_MAX / 10000000 - 11644473600;
  EXPECT_EQ(UnixTimeFromFileTime(FileTimeFromUnixTime(last, 0)), last);
  struct {
    int64_t seconds;
    int64_t nanoseconds;
    const char* why;
  } outside[] = {
      {-11644473601, 0, "before 1601"},
      {last + 1, 0, "past the last file time"},
      {int64_t{1} << 62, 0, "2^62 seconds"},
      {INT64_MAX, 999999999, "the largest time_t"},
      {INT64_MIN, 0, "the smallest time_t"},
      {0, -1, "negative nanoseconds"},
      {0, 1000000000, "a whole second of nanoseconds"},
  };
  for (const auto& c : outside) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FileTimeFromUnixTime(c.seconds, c.nanoseconds),
              FILE_TIME_INVALID);
  }
}

TEST(FolderEnum, FailsForWhatCannotBeListed) {
  TempTree tree;
  tree.AddFile("file.h");
  std::vector<FoundFile> records(1);
  struct Case {
    const char* relative;
    const char* why;
  } cases[] = {
      {"missing", "does not exist"},
      {"file.h", "a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string path = ToLibraryPath(tree.Path(c.relative).c_str());
    EXPECT_FALSE(ListFolder(path.c_str(), records));
    EXPECT_TRUE(records.empty());
  }
  EXPECT_FALSE(ListFolder("", records));
}
