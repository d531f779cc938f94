// X display names: where each one points, and the names that point nowhere.
#include "cli/DisplayProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayProbe, ReadsXDisplayNames) {
  const struct {
    const char* name;
    const char* host;
    int number;
  } cases[] = {
      {":0", "", 0},
      {":1.0", "", 1},
      {"unix:2", "", 2},
      {"unix/:3", "", 3},
      {"localhost:10.0", "localhost", 10},
      {"tcp/example.org:4", "example.org", 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    XDisplayAddress address;
    ASSERT_TRUE(ParseXDisplay(test.name, address));
    EXPECT_EQ(address.host, test.host);
    EXPECT_EQ(address.number, test.number);
  }
  for (const char* bad : {"", "0", ":", ":x", "host:", ":123456"}) {
    SCOPED_TRACE(bad);
    XDisplayAddress address;
    EXPECT_FALSE(ParseXDisplay(bad, address));
  }
  XDisplayAddress address;
  EXPECT_FALSE(ParseXDisplay(nullptr, address));
}

}  // namespace
