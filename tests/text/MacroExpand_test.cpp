// ExpandMacro's three stages, the two-pass convention and the program path.
#include "text/MacroExpand.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/Paths.h"

namespace {

struct Expansion {
  std::string value;
  int resolved;
};

// Runs both passes and checks that they agree on the length.
Expansion Expand(const char* text, MacroCallback callback = nullptr,
                 void* userData = nullptr) {
  int measuredResolved = -1;
  int length =
      ExpandMacro(text, nullptr, &measuredResolved, callback, userData);
  std::string value(static_cast<size_t>(length) + 1, '#');
  int resolved = -1;
  EXPECT_EQ(ExpandMacro(text, value.data(), &resolved, callback, userData),
            length);
  EXPECT_EQ(value[length], '\0');
  EXPECT_EQ(resolved, measuredResolved);
  value.resize(static_cast<size_t>(length));
  return {value, resolved};
}

std::string ProgramPath() {
  char buffer[4096];
  ssize_t got = readlink("/proc/self/exe", buffer, sizeof buffer);
  return ToLibraryPath(std::string(buffer, got > 0 ? got : 0).c_str());
}

// Answers "hello" for %greet%, and counts its calls through userData.
int GreetCallback(const char* text, char* output, int* resolved, void* data) {
  ++*static_cast<int*>(data);
  if (std::string(text) != "%greet%") return 0;
  if (output) memcpy(output, "hello", 6);
  if (resolved) *resolved = 1;
  return 5;
}

// Knows every name but leaves the resolved flag alone.
int QuietCallback(const char*, char* output, int*, void*) {
  if (output) memcpy(output, "quiet", 6);
  return 5;
}

TEST(ExpandMacro, BuiltInNamesIgnoreCase) {
  std::string full = ProgramPath();
  std::string folder = full.substr(0, full.rfind('\\'));
  std::string name = full.substr(full.rfind('\\') + 1);
  // Without an account entry the name is unavailable and the span stays.
  struct passwd* account = getpwuid(geteuid());
  std::string user = account ? account->pw_name : "%user_name%";
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  struct Case {
    const char* span;
    std::string expected;
  } cases[] = {
      {"%app_full%", full},   {"%app_path%", folder},
      {"%app_name%", name},   {"%APP_NAME%", name},
      {"%App_Path%", folder}, {"%sys_dir%", "\\usr\\lib"},
      {"%WIN_DIR%", "\\etc"}, {"%user_name%", user},
      {"%cmp_name%", host},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    Expansion result = Expand(c.span);
    EXPECT_EQ(result.value, c.expected);
    EXPECT_EQ(result.resolved, result.value != c.span);
  }
  EXPECT_EQ(name, "MacroExpand_test");
  EXPECT_EQ(full, folder + "\\" + name);
}

TEST(ExpandMacro, EnvironmentComesFirst) {
  setenv("TARN_MACRO_VAR", "from env", 1);
  setenv("app_name", "shadowed", 1);  // a variable beats the built-in
  int calls = 0;
  Expansion variable = Expand("%TARN_MACRO_VAR%", GreetCallback, &calls);
  EXPECT_EQ(variable.value, "from env");
  EXPECT_EQ(variable.resolved, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Expand("%app_name%").value, "shadowed");
  unsetenv("app_name");
  EXPECT_EQ(Expand("%app_name%").value, "MacroExpand_test");
}

TEST(ExpandMacro, CallbackStageAndUnresolvedSpans) {
  unsetenv("greet");
  int calls = 0;
  Expansion greet = Expand("%greet%", GreetCallback, &calls);
  EXPECT_EQ(greet.value, "hello");
  EXPECT_EQ(greet.resolved, 1);
  EXPECT_EQ(calls, 4);  // length and fill, in each of the two passes

  // The callback need not set the flag; its value is used all the same.
  Expansion quiet = Expand("%anything%", QuietCallback);
  EXPECT_EQ(quiet.value, "quiet");
  EXPECT_EQ(quiet.resolved, 0);

  // Unknown to every stage: the span itself, both percent signs counted.
  for (MacroCallback callback : {MacroCallback{nullptr}, &GreetCallback}) {
    Expansion unknown = Expand("%tarn_unknown%", callback, &calls);
    EXPECT_EQ(unknown.value, "%tarn_unknown%");
    EXPECT_EQ(unknown.resolved, 0);
  }
}

TEST(ExpandMacro, NullTextLeavesTheFlagAlone) {
  int resolved = 7;
  char output[4] = "xyz";
  EXPECT_EQ(ExpandMacro(nullptr, output, &resolved, nullptr, nullptr), 0);
  EXPECT_EQ(resolved, 7);
  EXPECT_STREQ(output, "xyz");
  EXPECT_EQ(ExpandMacro("%app_name%", nullptr, nullptr, nullptr, nullptr), 16);
}

TEST(ExpandMacro, LongSpansHaveNoLengthLimit) {
  std::string name(300, 'L');
  std::string span = "%" + name + "%";
  Expansion unknown = Expand(span.c_str());
  EXPECT_EQ(unknown.value, span);
  setenv(name.c_str(), std::string(1000, 'v').c_str(), 1);
  EXPECT_EQ(Expand(span.c_str()).value, std::string(1000, 'v'));
  unsetenv(name.c_str());
}

TEST(GetModulePathPart, PartsOfTheProgramPath) {
  std::string full = ProgramPath();
  struct Case {
    int part;
    std::string expected;
  } cases[] = {
      {MODULE_FULL, full},
      {MODULE_FOLDER, full.substr(0, full.rfind('\\'))},
      {MODULE_NAME, "MacroExpand_test"},
      {3, ""},
      {-1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    int length = GetModulePathPart(nullptr, c.part);
    std::string value(static_cast<size_t>(length) + 1, '#');
    EXPECT_EQ(GetModulePathPart(value.data(), c.part), length);
    EXPECT_EQ(value, c.expected + '\0');
  }
}

}  // namespace
