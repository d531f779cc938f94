// The registered string table and its LoadStringA-style lookup.
#include "platform/StringResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Registers a small table and looks its strings up by id, checking the copied text, the terminator
// and the returned count. The registered table outlives the call, so each test registers the one
// it needs before its first lookup.
const StringResource kTable[] = {
    {1, "one"},
    {2, ""},
    {0xFFFFFFFF, "last id"},
};

TEST(StringResources, LoadCopiesTerminatesAndCounts) {
  RegisterStringTable(kTable, 3);
  const struct {
    uint32_t id;
    int bufferSize;
    const char* expected;
  } cases[] = {
      {1, 16, "one"}, {1, 3, "on"},  // at most bufferSize - 1 characters
      {1, 1, ""},     {2, 16, ""},  {0xFFFFFFFF, 16, "last id"},
      {3, 16, ""},  // no such id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.bufferSize);
    char buffer[16];
    // With no zero byte in the buffer, the string comparison below holds only if the lookup wrote
    // the terminator itself.
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadStringResource(c.id, buffer, c.bufferSize),
              static_cast<int>(strlen(c.expected)));
    EXPECT_STREQ(buffer, c.expected);
  }
}

TEST(StringResources, NoRoomOrNoTableLoadsNothing) {
  RegisterStringTable(kTable, 3);
  char buffer[4] = "abc";
  EXPECT_EQ(LoadStringResource(1, buffer, 0), 0);
  EXPECT_STREQ(buffer, "abc");  // nothing written
  EXPECT_EQ(LoadStringResource(1, nullptr, 16), 0);

  RegisterStringTable(nullptr, 0);
  // Without a table the lookup still terminates the buffer, so the "abc" kept above becomes an
  // empty string.
  EXPECT_EQ(LoadStringResource(1, buffer, 4), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
