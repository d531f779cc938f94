// Quoted names in messages: the exact forms, no raw control byte ever, and
// bash reading each quoted name back into the very bytes it came from.
#include "text/QuotedName.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

TEST(QuotedName, Forms) {
  const struct {
    std::string name;
    NameQuoting quoting;
    std::string shown;
  } cases[] = {
      {"crt", NameQuoting::Always, "'crt'"},
      {"crt", NameQuoting::WhenNeeded, "crt"},
      {"/tmp/lib-1.2/a_b.h", NameQuoting::WhenNeeded, "/tmp/lib-1.2/a_b.h"},
      {"", NameQuoting::WhenNeeded, "''"},
      {"my lib", NameQuoting::WhenNeeded, "'my lib'"},
      {"bad\ntarnlib: fake.h", NameQuoting::Always,
       "'bad'$'\\n''tarnlib: fake.h'"},
      {"\t\x1b[2J", NameQuoting::WhenNeeded, "$'\\t\\033''[2J'"},
      {"end\r", NameQuoting::Always, "'end'$'\\r'"},
      {"it's", NameQuoting::Always, "'it'\\''s'"},
      {"\xe0\xe1.h", NameQuoting::WhenNeeded, "$'\\340\\341''.h'"},
      {"\xd0\xb0.h", NameQuoting::WhenNeeded, "\xd0\xb0.h"},  // UTF-8 as is
      {"a\xc2\x9b" "b", NameQuoting::Always, "'a'$'\\302\\233''b'"},  // C1
      {"x\xe2\x80\xaey", NameQuoting::Always,  // right-to-left override
       "'x'$'\\342\\200\\256''y'"},
      {"\x7f", NameQuoting::Always, "$'\\177'"},
      // Paths as Copy Path gives them to a shell.
      {"/lib/odd/crt/a b.h", NameQuoting::WhenNeeded, "'/lib/odd/crt/a b.h'"},
      {"/x/\xc3\xa9\xff/it's\\", NameQuoting::WhenNeeded,
       "'/x/\xc3\xa9'$'\\377''/it'\\''s\\'"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    EXPECT_EQ(QuotedName(test.name, test.quoting), test.shown);
  }
}

// What bash makes of each word: one `printf '%s\0' WORD` per word, in one
// bash run, its output split at the NULs; empty when bash failed.
std::vector<std::string> BashReads(const std::vector<std::string>& words) {
  std::string script;
  for (const std::string& word : words) script += "printf '%s\\0' " + word + "\n";
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    execlp("bash", "bash", "-c", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::vector<std::string> read;
  for (size_t start = 0, end; (end = got.find('\0', start)) != std::string::npos;
       start = end + 1)
    read.push_back(got.substr(start, end - start));
  return read;
}

bool HasRawControl(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

TEST(QuotedName, BashReadsBackEveryByte) {
  if (BashReads({"ok"}).empty()) GTEST_SKIP() << "bash is not available";
  std::vector<std::string> names = {"plain", "two  blanks", "'", "''a'",
                                    "$HOME", "`x`", "a\\b", "\xff\xfe",
                                    "\xed\xa0\x80",  // an encoded surrogate
                                    "\xf0\x9f\x98\x80", "9\0017"};
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) {
    everyByte += static_cast<char>(byte);
    names.push_back(std::string(1, static_cast<char>(byte)) + "7");
  }
  names.push_back(everyByte);
  for (NameQuoting quoting : {NameQuoting::Always, NameQuoting::WhenNeeded}) {
    std::vector<std::string> quoted;
    for (const std::string& name : names) {
      quoted.push_back(QuotedName(name, quoting));
      EXPECT_FALSE(HasRawControl(quoted.back())) << quoted.back();
    }
    const std::vector<std::string> read = BashReads(quoted);
    ASSERT_EQ(read.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(read[i], names[i]) << quoted[i];
  }
}

TEST(QuotedName, OneLineTextEscapesOnlyWhatDisturbs) {
  EXPECT_EQ(OneLineText("undefined symbol: f"), "undefined symbol: f");
  EXPECT_EQ(OneLineText("lib\nx\xff.so: \xd0\xb0"),
            "lib\\012x\\377.so: \xd0\xb0");
}

}  // namespace
