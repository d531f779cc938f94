// The byte search under the version lookup: first occurrence, NUL bytes,
// keys cut off by the end of the buffer.
#include "platform/ByteSearch.h"

#include <gtest/gtest.h>

#include <string>

TEST(ByteSearch, FindsTheFirstOccurrenceOrNothing) {
  using std::string;
  struct {
    string text;
    string key;
    long at;  // -1: not found
  } cases[] = {
      {"VERSION_A VERSION_A", "VERSION_A", 0},
      {"xxVERSION_AB", "VERSION_AB", 2},
      {"VERSION_", "VERSION_A", -1},          // cut off by the end
      {string("a\0VERSION_A", 11), "VERSION_A", 2},  // NULs are bytes
      {string("VERSION_\0A", 10), string("VERSION_\0A", 10), 0},
      {"VERSION_a", "VERSION_A", -1},         // case counts
      {"", "K", -1},
      {"abc", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* hit = FindBytes(c.text.data(), c.text.size(), c.key);
    EXPECT_EQ(hit == nullptr ? -1 : hit - c.text.data(), c.at);
  }
}
