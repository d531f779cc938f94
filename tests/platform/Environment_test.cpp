// %NAME% environment expansion: defined, undefined and malformed references.
#include "platform/Environment.h"

#include <gtest/gtest.h>

#include "tests/support/HostSystem.h"

TEST(Environment, ExpandsDefinedNamesAndKeepsOthers) {
  SetTestVariable("TARN_ENV_A", "alpha");
  UnsetTestVariable("TARN_ENV_UNSET");
  // Windows compares names without case, as its own expansion does.
  const bool anyCase = kHostIsWindows;
  struct Case {
    const char* text;
    const char* expected;
    bool notFound;
  } cases[] = {
      {"%TARN_ENV_A%", "alpha", false},
      {"x%TARN_ENV_A%y%TARN_ENV_A%z", "xalphayalphaz", false},
      {"%TARN_ENV_UNSET%", "%TARN_ENV_UNSET%", true},
      {"%tarn_env_a%", anyCase ? "alpha" : "%tarn_env_a%", !anyCase},
      {"%Tarn_Env_A%x", anyCase ? "alphax" : "%Tarn_Env_A%x", !anyCase},
      {"%%", "%%", true},                  // an empty name is no variable
      {"%TARN_ENV_A=x%", "%TARN_ENV_A=x%", true},  // nor is one with "="
      {"100%", "100%", false},             // a lone % is plain text
      {"%TARN_ENV_A", "%TARN_ENV_A", false},
      // The closing % of an unknown name may open the next reference.
      {"%TARN_ENV_UNSET%TARN_ENV_A%", "%TARN_ENV_UNSETalpha", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bool notFound = !c.notFound;
    EXPECT_EQ(ExpandEnvironmentText(c.text, &notFound), c.expected);
    EXPECT_EQ(notFound, c.notFound);
  }
}

TEST(Environment, DefinedButEmptyStillReplaces) {
  // The Windows run-time removes a variable set to "": Linux only.
  if (kHostIsWindows) GTEST_SKIP() << "an empty variable cannot be set here";
  SetTestVariable("TARN_ENV_EMPTY", "");
  bool notFound = true;
  EXPECT_EQ(ExpandEnvironmentText("[%TARN_ENV_EMPTY%]", &notFound), "[]");
  EXPECT_FALSE(notFound);
}

TEST(Environment, NullTextAndNullFlag) {
  UnsetTestVariable("TARN_ENV_UNSET");
  EXPECT_EQ(ExpandEnvironmentText(nullptr, nullptr), "");
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_UNSET%", nullptr),
            "%TARN_ENV_UNSET%");
}

TEST(Environment, SeesChangesBetweenCalls) {
  SetTestVariable("TARN_ENV_B", "one");
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_B%", nullptr), "one");
  SetTestVariable("TARN_ENV_B", "two");
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_B%", nullptr), "two");
  // Values are UTF-8 texts on Windows and bytes on Linux: both pass whole.
  SetTestVariable("TARN_ENV_B", "путь");
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_B%", nullptr), "путь");
}
