// Folder listings: what is listed, in which order, with which fields.
#include "platform/FolderEnum.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

namespace {
std::vector<std::string> NamesOf(const std::vector<FoundFile>& records) {
  std::vector<std::string> names;
  for (const FoundFile& record : records) names.push_back(record.name);
  return names;
}

const FoundFile* FindRecord(const std::vector<FoundFile>& records,
                            const std::string& name) {
  for (const FoundFile& record : records) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

// Binds a Unix socket at `path`; the socket itself is closed, the node stays.
void MakeSocketNode(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  close(fd);
}
}  // namespace

TEST(FolderEnum, SortsByNameWithoutCaseThenByBytes) {
  TempTree tree;
  for (const char* name : {"b.h", "a.h", "B", "A.h", "_x", "Zeta", "10", "1"}) {
    tree.AddFile(name);
  }
  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  // "." and ".." are not listed; "_" (0x5F) sorts before the letters.
  EXPECT_EQ(NamesOf(records),
            (std::vector<std::string>{"1", "10", "_x", "A.h", "a.h", "B", "b.h",
                                      "Zeta"}));
}

TEST(FolderEnum, ListsOnlyFoldersAndRegularFiles) {
  TempTree tree;
  tree.AddFile("plain.h", "12345");
  tree.AddFolder("sub");
  tree.AddLink("to_file.h", "plain.h");
  tree.AddLink("to_folder", "sub");
  tree.AddLink("dangling.h", "missing.h");
  tree.AddLink("loop", ".");
  tree.AddFile("back\\slash.h");
  ASSERT_EQ(mkfifo(tree.Path("fifo.h").c_str(), 0644), 0);
  MakeSocketNode(tree.Path("socket.h"));

  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  EXPECT_EQ(NamesOf(records),
            (std::vector<std::string>{"plain.h", "sub", "to_file.h"}));
  const FoundFile* link = FindRecord(records, "to_file.h");
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->IsFolder());
  EXPECT_EQ(link->size, 5u);  // the size of the file it points to
  const FoundFile* sub = FindRecord(records, "sub");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->attributes, FOUND_FOLDER);
}

TEST(FolderEnum, RecordsCarryFullSizeAndWriteTime) {
  TempTree tree;
  tree.AddFile("big.lib");
  // A sparse file past 4 GiB: the high part of the size must survive.
  const uint64_t bigSize = (uint64_t{1} << 32) + 7;
  ASSERT_EQ(truncate(tree.Path("big.lib").c_str(), bigSize), 0);
  timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 123456789}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.Path("big.lib").c_str(), times, 0), 0);

  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].attributes, 0u);
  EXPECT_EQ(records[0].size, bigSize);
  EXPECT_EQ(records[0].lastWriteTime,
            (1600000000 + 11644473600ull) * 10000000 + 1234567);
  EXPECT_EQ(UnixTimeFromFileTime(records[0].lastWriteTime), 1600000000);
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
  tree.AddFile("locked/inner.h");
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
}

TEST(FolderEnum, FailsForAFolderWithoutReadPermission) {
  TempTree tree;
  tree.AddFile("locked/inner.h");
  ASSERT_EQ(chmod(tree.Path("locked").c_str(), 0), 0);
  std::string path = ToLibraryPath(tree.Path("locked").c_str());
  int listed = RunUnprivileged([&] {
    std::vector<FoundFile> records;
    return ListFolder(path.c_str(), records) ? 1 : 0;
  });
  EXPECT_EQ(listed, 0);
}
