// Paths as clipboard text: plain when they are plain UTF-8, $'...' with
// \xHH for every other byte, so the text names the real file.
#include "catalogue/ShellQuote.h"

#include <gtest/gtest.h>

TEST(ShellQuote, QuotesOnlyWhatPlainTextCannotCarry) {
  const struct {
    const char* path;
    const char* text;
  } cases[] = {
      {"/lib/odd/crt/a b.h", "/lib/odd/crt/a b.h"},       // plain, spaces kept
      {"/lib/caf\xC3\xA9.h", "/lib/caf\xC3\xA9.h"},       // valid UTF-8
      {"/lib/caf\xE9.h", "$'/lib/caf\\xe9.h'"},            // code page 1251
      {"/lib/caf\xE9" "a.h", "$'/lib/caf\\xe9a.h'"},       // hex digit after
      {"/x/\xC3\xA9\xFF/it's\\", "$'/x/\xC3\xA9\\xff/it\\'s\\\\'"},
      {"/x/tab\there", "$'/x/tab\\x09here'"},              // control byte
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ShellQuotedPath(c.path), c.text);
  }
}
