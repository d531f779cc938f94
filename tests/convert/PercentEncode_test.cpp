// Percent-encoding of code page 1251 text through UTF-8.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

TEST(PercentEncode, EscapesOnlyTheUtf8BytesAbove127) {
  struct {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"a-z 0/9?x=1&y=%20#", "a-z 0/9?x=1&y=%20#"},
      {"\t\x7F", "\t\x7F"},
      {"я"_cp1251, "%D1%8F"},
      {"Ёж 1"_cp1251, "%D0%81%D0%B6 1"},
      {"\x88", "%E2%82%AC"},  // the euro sign of code page 1251
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    LibString text("old");
    const LibString copy = text.PercentEncode(c.text);
    EXPECT_STREQ(text, c.expected);
    EXPECT_STREQ(copy, c.expected);
  }
}

}  // namespace
