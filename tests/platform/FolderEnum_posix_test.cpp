// Folder listings on Linux fixtures: links, FIFOs, sockets, names with "\",
// exact write times, names equal but for case, and folders without rights.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/FolderEnum.h"
#include "platform/Paths.h"
#include "tests/support/ListFolder.h"
#include "tests/support/TempTree.h"
#include "tests/support/Unprivileged.h"

namespace {
// Lists temporary folders that hold what only a POSIX file system offers, and checks the records
// ListFolder returns: their order, which entries are left out, sizes and write times. Each test
// builds its tree first, lists it once and compares names or single records. The last one lists in
// a process without privileges.
std::vector<std::string> NamesOf(const std::vector<FoundFile>& records) {
  std::vector<std::string> names;
  for (const FoundFile& record : records) names.push_back(record.name);
  return names;
}

// Returns the first match, or null if there is none. The pointer leads into `records` and holds
// only as long as that vector is not changed.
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
  // The structure is zeroed and the last byte is never written, so the path stays terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  // Binding is what creates the node in the folder; nothing has to listen on it.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  close(fd);
}
}  // namespace

TEST(FolderEnumPosix, NamesEqualButForCaseSortByBytes) {
  TempTree tree;
  for (const char* name : {"b.h", "a.h", "B", "A.h"}) tree.AddFile(name);
  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  // Letters are compared without case first, and bytes decide only between equals: "A.h" comes
  // before "a.h", and both before "B". Plain byte order would put "B" before "a.h".
  EXPECT_EQ(NamesOf(records),
            (std::vector<std::string>{"A.h", "a.h", "B", "b.h"}));
}

TEST(FolderEnumPosix, ListsOnlyFoldersAndRegularFiles) {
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
  // Of the links only the one to a regular file is listed. Links to folders, including the loop to
  // the folder itself, the dangling link, the FIFO, the socket and the name with a backslash are
  // left out.
  EXPECT_EQ(NamesOf(records),
            (std::vector<std::string>{"plain.h", "sub", "to_file.h"}));
  const FoundFile* link = FindRecord(records, "to_file.h");
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->IsFolder());
  EXPECT_EQ(link->size, 5u);  // the size of the file it points to
  const FoundFile* sub = FindRecord(records, "sub");
  ASSERT_NE(sub, nullptr);
  // Compared for equality, so no other attribute bit may be set.
  EXPECT_EQ(sub->attributes, FOUND_FOLDER);
}

TEST(FolderEnumPosix, RecordsCarryTheExactWriteTime) {
  TempTree tree;
  tree.AddFile("dated.h");
  // The first entry is the access time, left as it is; the second sets the write time to the
  // nanosecond.
  timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 123456789}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.Path("dated.h").c_str(), times, 0), 0);
  std::vector<FoundFile> records;
  ASSERT_TRUE(ListFolder(tree.LibraryRoot().c_str(), records));
  ASSERT_EQ(records.size(), 1u);
  // Write times count steps of 100 ns from 1601, which lies 11644473600 seconds before the Unix
  // epoch. The 123456789 ns become 1234567 steps, and the last 89 ns are dropped.
  EXPECT_EQ(records[0].lastWriteTime,
            (1600000000 + 11644473600ull) * 10000000 + 1234567);
}

TEST(FolderEnumPosix, FailsForAFolderWithoutReadPermission) {
  TempTree tree;
  tree.AddFile("locked/inner.h");
  ASSERT_EQ(chmod(tree.Path("locked").c_str(), 0), 0);
  std::string path = ToLibraryPath(tree.Path("locked").c_str());
  // Root may read a folder whatever its mode, so the listing has to run without privileges for the
  // mode of 0 to count. The lambda gives 1 if the listing worked, so 0 is the refusal.
  int listed = RunUnprivileged([&] {
    std::vector<FoundFile> records;
    return ListFolder(path.c_str(), records) ? 1 : 0;
  });
  EXPECT_EQ(listed, 0);
}
