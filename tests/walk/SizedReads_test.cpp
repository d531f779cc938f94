// A file's reads end at the size its open told, and only there: short
// reads go on, a file without a size (as in /proc) is read until a read
// gives nothing, one that grew ends with the read that reaches its old
// size and one that shrank where its bytes end. The file is a text served
// in reads of at most what is asked; a read made after the end shows in
// the count of reads that reached it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "walk/SizedReads.h"

namespace {

struct Case {
  const char* name;
  std::string bytes;  // the file's bytes when it is read
  uint64_t size;      // the size its open told
  std::vector<size_t> asks;
  std::vector<int64_t> gets;
  int reads;  // reads that reached the file
};

TEST(SizedReads, EndAtTheSizeAndOnlyThere) {
  const Case cases[] = {
      {"short reads go on", "0123456789", 10, {4, 3, 100, 100}, {4, 3, 3, 0},
       3},
      {"whole in one", "0123456789", 10, {8192, 8192}, {10, 0}, 1},
      {"grown since the open", "0123456789abc", 10, {8, 8192, 8192},
       {8, 5, 0}, 2},
      {"shrunk since the open", "01234", 10, {8192, 8192}, {5, 0}, 2},
      {"no size: read to a read that gives nothing", "0123", 0,
       {8192, 8192}, {4, 0}, 2},
      {"empty", "", 0, {8192}, {0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t at = 0;
    int reads = 0;
    auto readSome = SizedReads(c.size, [&](char* buffer, size_t count) {
      ++reads;
      const size_t n = std::min(count, c.bytes.size() - at);
      std::memcpy(buffer, c.bytes.data() + at, n);
      at += n;
      return static_cast<int64_t>(n);
    });
    std::vector<int64_t> gets;
    char buffer[8192];
    for (size_t ask : c.asks) gets.push_back(readSome(buffer, ask));
    EXPECT_EQ(gets, c.gets);
    EXPECT_EQ(reads, c.reads);
  }
}

TEST(SizedReads, AFailedReadIsPassedOn) {
  auto readSome =
      SizedReads(10, [](char*, size_t) { return static_cast<int64_t>(-5); });
  char buffer[16];
  EXPECT_EQ(readSome(buffer, sizeof buffer), -5);
}

}  // namespace
