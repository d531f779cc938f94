// Paths as cmd.exe words: quoted exactly when cmd would split them or read
// one of their characters as its own syntax.
#include <gtest/gtest.h>

#include "catalogue/PathText.h"

namespace {

TEST(PathText, QuotesWhatCmdWouldSplitOrRead) {
  const struct {
    const char* path;
    const char* text;
  } cases[] = {
      {"C:\\lib\\crt\\a.h", "C:\\lib\\crt\\a.h"},
      {"\\\\server\\share\\crt\\a.h", "\\\\server\\share\\crt\\a.h"},
      {"\\\\?\\C:\\lib\\crt\\a.h", "\\\\?\\C:\\lib\\crt\\a.h"},
      {"C:\\Program Files\\lib\\a.h", "\"C:\\Program Files\\lib\\a.h\""},
      {"C:\\lib\\a&b.h", "\"C:\\lib\\a&b.h\""},
      {"C:\\lib (old)\\a.h", "\"C:\\lib (old)\\a.h\""},
      {"C:\\lib\\a^b;c,d=e.h", "\"C:\\lib\\a^b;c,d=e.h\""},
      {"C:\\lib\\\xD0\x9F\xD1\x80\xD0\xB8.h",
       "C:\\lib\\\xD0\x9F\xD1\x80\xD0\xB8.h"},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(PathText(c.path), c.text) << c.path;
}

}  // namespace
