// Paths as cmd.exe words: quoted exactly when cmd would split them or read
// one of their characters as its own syntax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "catalogue/PathText.h"
#include "tests/support/TempTree.h"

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

// cmd.exe itself finds each file by the text, special characters and all.
TEST(PathText, CmdFindsTheFileByItsText) {
  TempTree tree;
  for (const char* name :
       {"plain.h", "my lib/a&b (1).h", "x^y;z,w=v[2]{3}.h", "it's~+.h"}) {
    tree.AddFile(name);
    std::string path = tree.Path(name);
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::string command =
        "if exist " + PathText(path) + " (exit 0) else (exit 1)";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
}

}  // namespace
