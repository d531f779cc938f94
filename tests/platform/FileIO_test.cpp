// PlatformFile: regular files only, never blocking, exact transfers, paths
// past the classic length limit.
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Paths.h"
#include "tests/support/HostSystem.h"
#include "tests/support/TempTree.h"

namespace {

// Exercises PlatformFile on real files in a temporary folder that each test gets for itself.
// Fixtures are written and read back with standard streams, so a fault in PlatformFile cannot hide
// behind itself. Paths go in both as native text and in the form ToLibraryPath returns, and both
// must reach the same file.
class FileIOTest : public testing::Test {
 protected:
  // Must stay declared before dir_, whose initializer calls it; members are initialized in order
  // of declaration.
  TempTree tree_;
  std::string Make(const char* name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the path is returned. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir_ = tree_.Path();
};

TEST_F(FileIOTest, ReadsRegularFilesGivenInEitherForm) {
  std::string path = Make("plain.txt", "abc");
  // The same file under its native path and its library path.
  for (std::string name : {path, ToLibraryPath(path.c_str())}) {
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
  const std::string device = kHostIsWindows ? "NUL" : "/dev/null";
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {dir_, EISDIR},
      {dir_ + "/missing", ENOENT},
      {device, EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    PlatformFile file;
    // Cleared so that a value left by an earlier call cannot satisfy the check below.
    errno = 0;
    EXPECT_FALSE(file.OpenNativeForReading(c.path.c_str()));
    // Read right after the open, before another call can change errno.
    EXPECT_EQ(errno, c.error);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.OpenForReading(ToLibraryPath(c.path.c_str()).c_str()));
  }
  PlatformFile file;
  EXPECT_FALSE(file.OpenForReading(nullptr));
  EXPECT_FALSE(file.OpenNativeForReading(nullptr));
}

TEST_F(FileIOTest, ShortReadIsAFailureButReadUpToStopsAtTheEnd) {
  std::string path = Make("short.txt", "abcd");
  PlatformFile file;
  ASSERT_TRUE(file.OpenForReading(path.c_str()));
  char buffer[8];
  // The four bytes come as 3, then 1, then 0: ReadUpTo reports the end of the file as 0, not as an
  // error.
  EXPECT_EQ(file.ReadUpTo(buffer, 3), 3);
  EXPECT_EQ(file.ReadUpTo(buffer, 8), 1);
  EXPECT_EQ(file.ReadUpTo(buffer, 8), 0);
  // At the end of the file not even one byte is left, so an exact read has to fail.
  EXPECT_FALSE(file.ReadExact(buffer, 1));
}

TEST_F(FileIOTest, WritingTruncatesAndReportsFailedWrites) {
  std::string path = Make("out.txt", "old content");
  {
    PlatformFile file;
    ASSERT_TRUE(file.OpenForWriting(path.c_str()));
    EXPECT_TRUE(file.WriteExact("new", 3));
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(file.Close());  // twice is harmless
  }
  // Had the old content not been cut off, "new content" would come back.
  EXPECT_EQ(ReadBack(path), "new");

  PlatformFile nowhere;
  // The parent folders do not exist, and opening for writing does not create them.
  EXPECT_FALSE(nowhere.OpenForWriting((dir_ + "/no/such/dir").c_str()));
  EXPECT_FALSE(nowhere.WriteExact("x", 1));
  EXPECT_EQ(nowhere.GetSize(), -1);
  // A file that is not open answers -1, which keeps this case apart from the 0 at the end of a
  // file.
  EXPECT_EQ(nowhere.ReadUpTo(nullptr, 1), -1);
}

// Others may keep the file open, and even write it, while it is read: no
// lock is held either way.
TEST_F(FileIOTest, SharesTheFileWithOtherReadersAndWriters) {
  std::string path = Make("shared.txt", "12345");
  PlatformFile reader;
  ASSERT_TRUE(reader.OpenForReading(path.c_str()));
  PlatformFile writer;
  // Opening for writing empties the file while the reader already has it open at offset 0.
  ASSERT_TRUE(writer.OpenForWriting(path.c_str()));
  EXPECT_TRUE(writer.WriteExact("ab", 2));
  EXPECT_TRUE(writer.Close());
  char buffer[8];
  // The reader sees the two new bytes and none of the five that were there when it opened the
  // file.
  EXPECT_EQ(reader.ReadUpTo(buffer, sizeof buffer), 2);
  EXPECT_EQ(std::string(buffer, 2), "ab");
}

// A path longer than the classic 260 characters of Windows, through a folder
// whose own path still fits: written, sized and read back whole.
TEST_F(FileIOTest, LongPathsNeedNoShortening) {
  // The length is spread over two parts of 150 and 204 characters, as common file systems limit a
  // single name to 255.
  const std::string folder = dir_ + "/" + std::string(150, 'f');
  tree_.AddFolder(std::string(150, 'f'));
  const std::string path = folder + "/" + std::string(200, 'n') + ".txt";
  // Makes sure the path really is past the limit, whatever the temporary folder is called.
  ASSERT_GT(path.size(), 300u);
  {
    PlatformFile file;
    // Written through the library form and read below through the native one. The inner block ends
    // the writer's life before the size is asked for.
    ASSERT_TRUE(file.OpenForWriting(ToLibraryPath(path.c_str()).c_str()));
    EXPECT_TRUE(file.WriteExact("long", 4));
  }
  PlatformFile file;
  ASSERT_TRUE(file.OpenNativeForReading(path.c_str()));
  EXPECT_EQ(file.GetSize(), 4);
  char buffer[4];
  EXPECT_TRUE(file.ReadExact(buffer, 4));
  EXPECT_EQ(std::string(buffer, 4), "long");
}

TEST_F(FileIOTest, Utf8NamesReachTheRealFile) {
  // On Windows the UTF-8 name becomes UTF-16; on Linux it is the bytes.
  const std::string name = dir_ + "/Привет.h";
  {
    PlatformFile file;
    ASSERT_TRUE(file.OpenForWriting(name.c_str()));
    EXPECT_TRUE(file.WriteExact("hi", 2));
  }
  PlatformFile file;
  // Opening by the same native name shows that writing created exactly this name and not a
  // converted variant.
  ASSERT_TRUE(file.OpenNativeForReading(name.c_str()));
  EXPECT_EQ(file.GetSize(), 2);
}

}  // namespace
