// The rule that sets how many threads read: unchanged while files read in
// microseconds, four times as many while a slow file system gives more
// files per second for more readers, and no further once it stops paying
// or at the cap.
#include "walk/ReaderGrowth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint64_t kMs = 1'000'000;

// One measuring window of 20 ms: `files` files read, each keeping its
// reader busy `perFile` ns.
struct Window {
  uint64_t files;
  uint64_t perFile;
};

// The reader counts after each window, in turn.
std::vector<int> CountsOver(int readers, const std::vector<Window>& windows) {
  ReaderGrowth growth(readers);
  uint64_t now = 0, files = 0, busy = 0;
  growth.Readers(now, files, busy);
  std::vector<int> counts;
  for (const Window& window : windows) {
    now += 20 * kMs;
    files += window.files;
    busy += window.files * window.perFile;
    counts.push_back(growth.Readers(now, files, busy));
  }
  return counts;
}

TEST(ReaderGrowth, FollowsTheRateOfASlowFileSystem) {
  const uint64_t fast = 5'000, slow = 5 * kMs;
  struct Case {
    const char* what;
    int readers;
    std::vector<Window> windows;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {"a local disk keeps its readers",
       2,
       {{5000, fast}, {5000, fast}, {5000, fast}},
       {2, 2, 2}},
      {"a window waits for enough files", 2, {{10, slow}, {10, slow}}, {2, 8}},
      {"and for enough files for its many readers",
       16,
       {{20, slow}, {20, slow}},
       {16, ReaderGrowth::MOST_READERS}},
      {"slow and paying: up to the cap",
       2,
       {{20, slow}, {80, slow}, {320, slow}, {640, slow}, {700, slow}},
       {8, 32, ReaderGrowth::MOST_READERS, ReaderGrowth::MOST_READERS,
        ReaderGrowth::MOST_READERS}},
      {"one window without gain waits, two stop",
       1,
       {{20, slow}, {20, slow}, {20, slow}, {200, slow}},
       {4, 4, 4, 4}},
      {"a miss, then gain again",
       1,
       {{20, slow}, {20, slow}, {80, slow}},
       {4, 4, 16}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CountsOver(test.readers, test.windows), test.counts) << test.what;
  }
}

TEST(ReaderGrowth, ARefusedThreadEndsTheGrowth) {
  ReaderGrowth growth(2);
  growth.Readers(0, 0, 0);
  EXPECT_EQ(growth.Readers(20 * kMs, 20, 20 * 5 * kMs), 8);
  growth.Refused(5);
  EXPECT_EQ(growth.Readers(40 * kMs, 200, 200 * 5 * kMs), 5);
}

}  // namespace
