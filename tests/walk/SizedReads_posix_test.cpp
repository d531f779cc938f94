// A file's reads end at the size its open told, and only there: short
// reads go on, a file without a size (as in /proc) is read until a read
// gives nothing, one that grew ends with the read that reaches its old
// size and one that shrank where its bytes end. The file is a pipe that
// never blocks, so a read past what was written answers -EAGAIN: a read
// made after the end shows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "walk/SizedReads_posix.h"

namespace {

struct Case {
  const char* name;
  std::string written;  // in the pipe when reading starts
  bool writerClosed;    // the pipe says "end" after its bytes
  off_t size;           // the size the open told
  std::vector<size_t> asks;
  std::vector<int64_t> gets;
};

TEST(SizedReads, EndAtTheSizeAndOnlyThere) {
  const Case cases[] = {
      {"short reads go on", "0123456789", false, 10, {4, 3, 100, 100},
       {4, 3, 3, 0}},
      {"whole in one", "0123456789", false, 10, {8192, 8192}, {10, 0}},
      {"grown since the open", "0123456789abc", false, 10, {8, 8192, 8192},
       {8, 5, 0}},
      {"shrunk since the open", "01234", true, 10, {8192, 8192}, {5, 0}},
      {"no size: read on", "0123", false, 0, {8192, 8192}, {4, -EAGAIN}},
      {"no size, to its end", "0123", true, 0, {8192, 8192}, {4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
    ASSERT_EQ(write(ends[1], c.written.data(), c.written.size()),
              static_cast<ssize_t>(c.written.size()));
    if (c.writerClosed) close(ends[1]);
    auto readSome = SizedReads(ends[0], c.size);
    std::vector<int64_t> gets;
    char buffer[8192];
    for (size_t ask : c.asks) gets.push_back(readSome(buffer, ask));
    EXPECT_EQ(gets, c.gets);
    close(ends[0]);
    if (!c.writerClosed) close(ends[1]);
  }
}

}  // namespace
