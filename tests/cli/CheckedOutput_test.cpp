// The checked output: everything written arrives, in order, across buffer
// boundaries; the first failure is kept and nothing after it is written.
#include "cli/CheckedOutput.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/TempTree.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::string text;
  const int fd = open(path.c_str(), O_RDONLY);
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  close(fd);
  return text;
}

TEST(CheckedOutput, EverythingArrivesInOrder) {
  TempTree tree;
  const std::string path = tree.Path("out.txt");
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    CheckedOutput out(fd);
    // Pieces of odd sizes, some larger than the buffer, so that writes
    // start and end at every kind of boundary.
    for (size_t size : {1u, 7u, 65535u, 2u, 200000u, 0u, 65536u, 3u}) {
      std::string piece(size, static_cast<char>('a' + expected.size() % 26));
      expected += piece;
      out.Write(piece);
    }
    EXPECT_EQ(out.Finish(), 0);
  }
  close(fd);
  EXPECT_EQ(ReadAll(path), expected);
}

TEST(CheckedOutput, FirstFailureIsKept) {
  // A descriptor open for reading only refuses every write.
  const int fd = open("/dev/null", O_RDONLY);
  CheckedOutput out(fd);
  out.Write(std::string(100000, 'x'));  // more than the buffer: written now
  EXPECT_EQ(out.Error(), EBADF);
  EXPECT_EQ(out.Finish(), EBADF);
  close(fd);

  const int fullFd = open("/dev/full", O_WRONLY);
  CheckedOutput full(fullFd);
  full.Write("short");  // kept in the buffer until the end
  EXPECT_EQ(full.Error(), 0);
  EXPECT_EQ(full.Finish(), ENOSPC);
  close(fullFd);

  CheckedOutput closed(1, true);
  closed.Write("x");
  EXPECT_EQ(closed.Finish(), EBADF);
}

}  // namespace
