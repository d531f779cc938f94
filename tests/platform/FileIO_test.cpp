// PlatformFile: regular files only, never blocking, exact transfers.
#include "platform/FileIO.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/Paths.h"
#include "tests/support/TempTree.h"

namespace {

class FileIOTest : public testing::Test {
 protected:
  TempTree tree_;
  std::string Make(const char* name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string dir_ = tree_.Path();
};

TEST_F(FileIOTest, ReadsRegularFilesAndLinksGivenInEitherForm) {
  std::string path = Make("plain.txt", "abc");
  ASSERT_EQ(symlink(path.c_str(), (dir_ + "/link").c_str()), 0);
  for (std::string name : {path, ToLibraryPath(path.c_str()), dir_ + "/link"}) {
    SCOPED_TRACE(name);
    PlatformFile file;
    ASSERT_TRUE(file.OpenForReading(name.c_str()));
    EXPECT_EQ(file.GetSize(), 3);
    char buffer[3];
    EXPECT_TRUE(file.ReadExact(buffer, 3));
    EXPECT_EQ(std::string(buffer, 3), "abc");
  }
}

TEST_F(FileIOTest, RefusesWhatIsNotARegularFile) {
  std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(symlink("missing", (dir_ + "/dangling").c_str()), 0);
  // A FIFO without a writer would block a plain open; it must be refused.
  for (std::string name : {fifo, dir_, dir_ + "/dangling", dir_ + "/missing",
                           std::string("/dev/null")}) {
    SCOPED_TRACE(name);
    PlatformFile file;
    EXPECT_FALSE(file.OpenForReading(name.c_str()));
    EXPECT_FALSE(file.IsOpen());
  }
  PlatformFile file;
  EXPECT_FALSE(file.OpenForReading(nullptr));
}

TEST_F(FileIOTest, ShortReadIsAFailureButReadUpToStopsAtTheEnd) {
  std::string path = Make("short.txt", "abcd");
  PlatformFile file;
  ASSERT_TRUE(file.OpenForReading(path.c_str()));
  char buffer[8];
  EXPECT_EQ(file.ReadUpTo(buffer, 3), 3);
  EXPECT_EQ(file.ReadUpTo(buffer, 8), 1);
  EXPECT_EQ(file.ReadUpTo(buffer, 8), 0);
  EXPECT_FALSE(file.ReadExact(buffer, 1));
}

TEST_F(FileIOTest, WritingTruncatesAndReportsFailedWrites) {
  std::string path = Make("out.txt", "old content");
  {
    PlatformFile file;
    ASSERT_TRUE(file.OpenForWriting(path.c_str()));
    EXPECT_TRUE(file.WriteExact("new", 3));
    EXPECT_TRUE(file.Close());
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

  PlatformFile full;
  ASSERT_TRUE(full.OpenForWriting("/dev/full"));
  EXPECT_FALSE(full.WriteExact("x", 1));

  PlatformFile nowhere;
  EXPECT_FALSE(nowhere.OpenForWriting((dir_ + "/no/such/dir").c_str()));
  EXPECT_FALSE(nowhere.WriteExact("x", 1));
  EXPECT_EQ(nowhere.GetSize(), -1);
}

}  // namespace
