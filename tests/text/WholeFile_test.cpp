// Whole-file reading and writing: exact bytes, failures that change nothing.
#include "text/WholeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "string/LibString.h"
#include "tests/support/TempTree.h"

namespace {

class WholeFileTest : public testing::Test {
 protected:
  TempTree tree_;
  std::string PathOf(const char* name) { return dir_ + "/" + name; }
  std::string Make(const char* name, const std::string& content) {
    std::ofstream(PathOf(name), std::ios::binary) << content;
    return PathOf(name);
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir_ = tree_.Path();
};

TEST_F(WholeFileTest, ReadsEveryByteUnchanged) {
  const std::string contents[] = {
      std::string(),
      std::string("a\0b", 3),
      "line one\r\nline two\r\n",
      std::string(100000, '\xE9'),
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.size());
    std::string path = Make("file.txt", content);
    char* buffer = nullptr;
    ASSERT_EQ(ReadWholeFile(path.c_str(), &buffer),
              static_cast<int>(content.size()));
    EXPECT_EQ(std::string(buffer, content.size()), content);
    EXPECT_EQ(buffer[content.size()], '\0');
    delete[] buffer;
  }
}

TEST_F(WholeFileTest, ReadFailuresLeaveTheBufferPointerAlone) {
  ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
  std::string missing = PathOf("missing.txt");
  const std::string paths[] = {missing, dir_, PathOf("fifo")};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    char marker = 0;
    char* buffer = &marker;
    EXPECT_EQ(ReadWholeFile(path.c_str(), &buffer), -1);
    EXPECT_EQ(buffer, &marker);
  }
  std::string present = Make("present.txt", "x");
  EXPECT_EQ(ReadWholeFile(present.c_str(), nullptr), -1);
}

TEST_F(WholeFileTest, FilesOfTwoGibibytesOrMoreAreRefused) {
  // Sparse files: nothing is written to disk and nothing is allocated.
  // 2^32 + 5 would pass as 5 bytes if only the low 32 bits were looked at.
  for (off_t size : {off_t{1} << 31, (off_t{1} << 32) + 5}) {
    SCOPED_TRACE(size);
    std::string path = PathOf("big.bin");
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
    char* buffer = nullptr;
    EXPECT_EQ(ReadWholeFile(path.c_str(), &buffer), -1);
    EXPECT_EQ(buffer, nullptr);
  }
}

TEST_F(WholeFileTest, WritesTheCountAskedFor) {
  struct Case {
    const char* data;
    int length;
    int expected;
    std::string written;
  } cases[] = {
      {"hello", -1, 5, "hello"},  // -1: the C-text length
      {"a\0b", 3, 3, std::string("a\0b", 3)},
      {"hello", 0, 0, ""},  // truncates to nothing
      {"hello", 2, 2, "he"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string path = Make("out.txt", "previous content");
    EXPECT_EQ(WriteWholeFile(path.c_str(), c.data, c.length), c.expected);
    EXPECT_EQ(Contents(path), c.written);
  }
}

TEST_F(WholeFileTest, WriteFailuresAreReported) {
  std::string path = Make("keep.txt", "keep me");
  EXPECT_EQ(WriteWholeFile(path.c_str(), nullptr, 3), -1);
  EXPECT_EQ(WriteWholeFile(path.c_str(), "data", -2), -1);
  EXPECT_EQ(Contents(path), "keep me");
  EXPECT_EQ(WriteWholeFile(PathOf("no/dir/x").c_str(), "data", -1), -1);
  EXPECT_EQ(WriteWholeFile("/dev/full", "data", -1), -1);  // no space left
}

TEST_F(WholeFileTest, LoadFromFileKeepsNulBytesAndTheLocale) {
  std::string path = Make("mixed.txt", std::string("a\0b", 3));
  LibString text("previous");
  text.SetLocale(0x19, 0x01);
  uint32_t locale = text.GetLocale();
  ASSERT_TRUE(text.LoadFromFile(path.c_str()));
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_STREQ(text.GetText(), "a");
  EXPECT_EQ(text.GetText()[2], 'b');
  EXPECT_EQ(text.GetLocale(), locale);

  ASSERT_TRUE(text.LoadFromFile(Make("empty.txt", "").c_str()));
  EXPECT_EQ(text.GetLength(), 0);
  EXPECT_STREQ(text.GetText(), "");
}

TEST_F(WholeFileTest, FailedLoadChangesNothing) {
  LibString text("previous");
  text.SetLocale(0x19, 0x01);
  uint32_t locale = text.GetLocale();
  EXPECT_FALSE(text.LoadFromFile(PathOf("missing.txt").c_str()));
  EXPECT_STREQ(text.GetText(), "previous");
  EXPECT_EQ(text.GetLength(), 8);
  EXPECT_EQ(text.GetLocale(), locale);
}

TEST_F(WholeFileTest, SaveToFileWritesEveryCharacter) {
  std::string path = Make("saved.txt", "previous content");
  LibString text;
  EXPECT_TRUE(text.SaveToFile(path.c_str()));
  EXPECT_EQ(Contents(path), "");
  text.Assign("x\0y", 3);
  EXPECT_TRUE(text.SaveToFile(path.c_str()));
  EXPECT_EQ(Contents(path), std::string("x\0y", 3));
  EXPECT_FALSE(text.SaveToFile(PathOf("no/dir/x").c_str()));
}

TEST(PrepareLength, GivesAnAreaOfExactlyThatLength) {
  LibString text("old text");
  char* area = text.PrepareLength(0);
  EXPECT_EQ(area[0], '\0');
  EXPECT_EQ(text.GetLength(), 0);
  area = text.PrepareLength(5);
  EXPECT_EQ(area, text.GetText());
  EXPECT_EQ(area[5], '\0');
  memcpy(area, "fresh", 5);
  EXPECT_STREQ(text.GetText(), "fresh");
  EXPECT_EQ(text.GetLength(), 5);
}

}  // namespace
